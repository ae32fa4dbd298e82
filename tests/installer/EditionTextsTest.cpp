/*
 * Tests the per-edition text tables. It covers which codes have texts of their own, how the long
 * texts are split into paragraphs, and each edition's default folder, program group and list of
 * four languages. It also checks exact Danish wording.
 */
#include "installer/core/EditionTexts.h"
#include "installer/core/Edition.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace installer;

// Codes 6, 7, 10 and 9 keep their own texts. Every other code, including 0, negative numbers and
// 1030, maps to 9 and gets the very same table object, as the address comparison checks.
TEST(EditionTexts, EveryCodeWithoutAnEditionHasTheEnglishTexts) {
    const struct {
        int code, texts;
    } cases[] = {{6, 6}, {7, 7}, {10, 10}, {9, 9}, {0, 9}, {11, 9}, {-7, 9}, {1030, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(textLanguage(c.code), c.texts) << c.code;
        EXPECT_EQ(&editionTexts(c.code), &editionTexts(c.texts)) << c.code;
    }
}

TEST(EditionTexts, EachEditionHasItsParagraphsAndLanguages) {
    const struct {
        int edition;
        int welcomeParagraphs;
        QString installFolder, group, firstLanguage;
    } cases[] = {
        {Danish, 3, u"Kryds Quibo"_s, u"Kryds og Tværs"_s, u"Dansk"_s},
        // The German welcome also warns against unauthorised copies.
        {German, 4, u"Rätsel Quibo"_s, u"Rätsel"_s, u"Deutsch"_s},
        {Spanish, 3, u"Crucigrama Quibo"_s, u"Crucigrama"_s, u"Castellano"_s},
        {English, 3, u"Crossword Quibo"_s, u"Crossword"_s, u"English"_s},
    };
    for (const auto& c : cases) {
        const EditionTexts& t = editionTexts(c.edition);
        // Paragraphs are split by a blank line, "\n\n". The German welcome has one paragraph more
        // than the others.
        EXPECT_EQ(t.welcomeText.split(u"\n\n"_s).size(), c.welcomeParagraphs) << c.edition;
        EXPECT_EQ(t.destinationText.split(u"\n\n"_s).size(), 3) << c.edition;
        EXPECT_EQ(t.exitText.split(u"\n\n"_s).size(), 3) << c.edition;
        // Three empty lines before the last paragraph of the last page.
        const QStringList complete = t.completeText.split(u'\n');
        ASSERT_EQ(complete.size(), 7) << c.edition;
        EXPECT_EQ(complete.mid(3, 3), (QStringList{{}, {}, {}})) << c.edition;
        EXPECT_TRUE(t.notEnoughSpace.contains(u"\n\n"_s)) << c.edition;
        EXPECT_EQ(t.installFolder, c.installFolder);
        EXPECT_EQ(t.defaultGroup, c.group);
        EXPECT_EQ(t.suiteTitle, u"Tavlix"_s);
        EXPECT_EQ(t.backgroundTitle, u"TAVLIX"_s);

        // The size is asserted before languages[0] is read. The first entry is always the
        // edition's own language, and the four codes together must be exactly the four editions.
        ASSERT_EQ(t.languages.size(), 4) << c.edition;
        EXPECT_EQ(t.languages[0].name, c.firstLanguage);
        EXPECT_EQ(t.languages[0].code, c.edition);
        QSet<int> codes;
        for (const LanguageEntry& language : t.languages)
            codes.insert(language.code);
        EXPECT_EQ(codes, (QSet<int>{Danish, German, English, Spanish})) << c.edition;
    }
}

TEST(EditionTexts, DanishWordsAsTheUsersKnowThem) {
    const EditionTexts& t = editionTexts(Danish);
    EXPECT_EQ(t.next, u"&Fortsæt >"_s);
    EXPECT_EQ(t.back, u"< &Tilbage"_s);
    EXPECT_EQ(t.cancel, u"&Afbryd"_s);
    EXPECT_EQ(t.setupTypes(), (QStringList{u"Typisk"_s, u"Selvvalgt"_s, u"Kompakt"_s}));
    EXPECT_EQ(t.notEnoughSpace,
              u"Der er ikke nok plads på det angivne drev, til at installere de valgte "
              u"programmer.\n\nVælg derfor kompakt installation, eller angiv et drev med mere fri "
              u"plads."_s);
    EXPECT_EQ(t.chooseProgram,
              u"Du skal vælge mindst et program, som du vil installere inden du kan gå videre."_s);
    // The four newlines make three empty lines before the last sentence, matching the seven-line
    // split checked above.
    EXPECT_TRUE(t.completeText.endsWith(
        u"\n\n\n\nKlik med musen på Afslut-knappen for at afslutte installations-programmet."_s));
}
