/*
 * Drives the main frame of an installed program: its menu and which commands are enabled,
 * creating, opening, dropping, saving and closing crossword windows, the recent files list, help
 * mode and the window commands. FrameTest writes small 3 x 2 crossword files into the work folder
 * and lists window captions in the client's child order. Message boxes, file dialogs and answers
 * go through the message recorder, so a test scripts each reply before the command that asks for
 * it. A request that finds no scripted reply is treated as cancelled.
 */
#include "AppFixture.h"
#include "TestFiles.h"

#include "app/HelpController.h"
#include "app/TVorkelFrame.h"
#include "app/TVorkelMDIChild.h"
#include "app/TVorkelMDIClient.h"
#include "export/TiffDia.h"
#include "model/KtdWriter.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"
#include "view/TVorkelWindow.h"

#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using platform::Answer;

namespace {

class FrameTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startInstalled();
        frame = running->frame();
        client = frame->client();
        // Startup messages are cleared so that each test counts only its own.
        messages.clear();
    }

    // A small crossword file with one letter.
    QString crosswordFile(const QString& name, char letter) {
        KrydsDokument doc;
        doc.resetGrid(3, 2);
        doc.grid.Cell(1, 1).SetLetter(letter);
        const QString path = workFile(name);
        // A failed write fails the test, but the path is still returned.
        EXPECT_TRUE(KtdWriter::Write(doc, path));
        return path;
    }

    QStringList captions() const {
        QStringList result;
        for (TVorkelMDIChild* child : client->children())
            result.append(child->caption());
        return result;
    }

    TVorkelFrame* frame = nullptr;
    TVorkelMDIClient* client = nullptr;
};

} // namespace

TEST_F(FrameTest, MenuHasEveryCommandInOrderWithHintsAndOnlyBuiltOnesEnabled) {
    const QList<QAction*> popups = frame->menuBar()->actions();
    QStringList titles;
    for (QAction* popup : popups)
        titles.append(popup->text());
    EXPECT_EQ(titles, (QStringList{u"&Filer"_s, u"&Vis"_s, u"Form&at"_s, u"E&kstra"_s, u"&Window"_s,
                                   u"&Hjælp"_s}));
    EXPECT_EQ(popups[0]->statusTip(), u"Indlæs, opret og gem kryds"_s);
    EXPECT_EQ(popups[5]->statusTip(), u"Adgang til online hjælp"_s);

    const struct {
        int command;
        QString text;
        // enabledWithoutWindow is the expected enabled state while no crossword window is open.
        bool enabledWithoutWindow;
    } items[] = {
        {Cmd::FileNew, u"&Ny"_s, true},
        {Cmd::FileOpen, u"Å&bne..."_s, true},
        {Cmd::FileSave, u"&Gem"_s, false},
        {Cmd::PrintSetup, u"P&rint Opsæt..."_s, false},
        {Cmd::Exit, u"Ud"_s, true},
        {Cmd::GeneralZoom, u"Generel &Zoom %"_s, true},
        {Cmd::ClueFont, u"Sæt &Font "_s, true},
        {Cmd::Size, u"&Størrelse"_s, false},
        {Cmd::Squeeze, u"S&qeeze..."_s, false},
        {Cmd::SaveImage, u"&Gem som image"_s, false},
        {Cmd::SaveSettings, u"Gem Op&sætning"_s, true},
        {Cmd::CloseAll, u"&Luk alle"_s, false},
        {Cmd::About, u"&Om vorkelen..."_s, true},
    };
    for (const auto& item : items) {
        QAction* action = frame->action(item.command);
        ASSERT_NE(action, nullptr) << item.command;
        EXPECT_EQ(action->text(), item.text);
        // Every status tip comes from the string table under the command's id and must not be
        // empty.
        EXPECT_EQ(action->statusTip(), StringTable::text(item.command));
        EXPECT_FALSE(action->statusTip().isEmpty());
        EXPECT_EQ(action->isEnabled(), item.enabledWithoutWindow) << item.command;
    }
    EXPECT_EQ(frame->action(Cmd::Exit)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));

    // Opening a window enables the commands that act on a crossword.
    client->CmFileNew();
    EXPECT_TRUE(frame->action(Cmd::FileSave)->isEnabled());
    EXPECT_TRUE(frame->action(Cmd::Transpose)->isEnabled());
    EXPECT_TRUE(frame->action(Cmd::SaveImage)->isEnabled());
    EXPECT_TRUE(frame->action(Cmd::BackgroundColour)->isEnabled());
}

TEST_F(FrameTest, NewCrosswordHasTheDefaultsAndNoName) {
    running->settings().defaultSize = WKryds(7, 5);
    frame->dispatch(Cmd::FileNew);
    ASSERT_EQ(client->children().size(), 1);
    TVorkelMDIChild* child = client->children()[0];
    // A new window has an empty caption but shows Noname.ktd as its title; its zoom of 1.09 comes
    // from the default 109 %.
    EXPECT_EQ(child->caption(), QString());
    EXPECT_EQ(child->windowTitle(), u"Noname.ktd"_s);
    const KrydsDokument& doc = child->view()->document();
    EXPECT_EQ(doc.size, WKryds(7, 5));
    EXPECT_EQ(doc.untitled, 1);
    EXPECT_DOUBLE_EQ(doc.zoom, 1.09);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(FrameTest, OpenByPathReadsAtOnceAndRemembersThePathEvenWhenReadingFails) {
    const QString path = crosswordFile(u"a.ktd"_s, 'Q');
    TVorkelMDIChild* child = client->OpenByPath(path);
    EXPECT_EQ(child->caption(), path);
    EXPECT_EQ(child->view()->document().grid.Cell(1, 1).LetterOf(), 'Q');
    EXPECT_EQ(child->view()->document().untitled, 0);

    const QString missing = workFile(u"mangler.ktd"_s);
    // Opening a missing file shows one error but still gives a window with that caption and a
    // crossword of the default 13 x 10.
    TVorkelMDIChild* second = client->OpenByPath(missing);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, u"Fejl - Kan ikke åbne"_s);
    EXPECT_EQ(second->caption(), missing);
    EXPECT_EQ(second->view()->document().size, WKryds(13, 10));
    // Both paths are in the recent list, the later one first, including the one that failed to
    // open.
    EXPECT_EQ(running->recentFiles().entries(), (QStringList{missing, path}));
}

TEST_F(FrameTest, OpenCommandUsesTheCrosswordFileDialog) {
    const QString path = crosswordFile(u"b.ktd"_s, 'B');
    messages.scriptFile(path);
    frame->dispatch(Cmd::FileOpen);
    ASSERT_EQ(messages.fileRequests().size(), 1);
    const auto& request = messages.fileRequests()[0];
    EXPECT_EQ(request.mode, platform::FileRequest::Mode::Open);
    // The filter uses "|" to separate each description from its pattern.
    EXPECT_EQ(request.data.filter, u"Kryds Filer (*.ktd)|*.ktd|All Files (*.*)|*.*|"_s);
    EXPECT_EQ(request.data.defaultExtension, u"KTD"_s);
    EXPECT_EQ(captions(), QStringList{path});

    frame->dispatch(Cmd::FileOpen); // cancelled
    EXPECT_EQ(captions(), QStringList{path});
}

TEST_F(FrameTest, DroppedFilesOpenInTheOrderGivenAndTheSamePathTwiceGivesTwoWindows) {
    const QString a = crosswordFile(u"a.ktd"_s, 'A');
    const QString b = crosswordFile(u"b.ktd"_s, 'B');
    QMimeData mime;
    // b is dropped twice, so two windows show the same path.
    mime.setUrls({QUrl::fromLocalFile(b), QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    frame->openDropped(mime);
    ASSERT_EQ(captions(), (QStringList{b, a, b}));
    // Each window has a crossword of its own.
    client->children()[0]->view()->document().grid.Cell(1, 1).SetLetter('X');
    EXPECT_EQ(client->children()[2]->view()->document().grid.Cell(1, 1).LetterOf(), 'B');
}

TEST_F(FrameTest, RecentFilesKeepFourNewestFirstAndReopen) {
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths.append(crosswordFile(u"k%1.ktd"_s.arg(i), char('A' + i)));
    for (const QString& p : paths)
        client->OpenByPath(p);
    // Opening k0 to k4 in turn leaves k4, k3, k2, k1 at the top; reopening k1 moves it to the
    // front.
    client->OpenByPath(paths[1]);
    EXPECT_EQ(running->recentFiles().entries(),
              (QStringList{paths[1], paths[4], paths[3], paths[2]}));
    // Id kFirstId + 2 is the third entry, paths[3], and it opens as the last child.
    running->CmRecentFile(RecentFiles::kFirstId + 2);
    EXPECT_EQ(client->children().last()->caption(), paths[3]);
}

TEST_F(FrameTest, MaximisedActiveChildMakesTheNewOneMaximised) {
    TVorkelMDIChild* first = client->CmFileNew();
    // The second window is not maximised because the active one is not.
    EXPECT_FALSE(client->CmFileNew()->isMaximized());
    client->setActiveSubWindow(first);
    // Once the active window is maximised, the next new window follows it.
    first->showMaximized();
    EXPECT_TRUE(client->CmFileNew()->isMaximized());
}

TEST_F(FrameTest, SaveWritesToTheCaptionWithoutAskingAndSaveAsAsks) {
    const QString path = crosswordFile(u"gem.ktd"_s, 'G');
    TVorkelMDIChild* child = client->OpenByPath(path);
    child->view()->document().grid.Cell(2, 1).SetLetter('H');
    child->view()->document().modified = 1;
    // The window has a caption, so FileSave writes there and no file dialog is asked for.
    frame->dispatch(Cmd::FileSave);
    EXPECT_TRUE(messages.fileRequests().isEmpty());
    EXPECT_EQ(child->view()->document().modified, 0);
    // The letter appears in the file in double quotes.
    EXPECT_TRUE(testfiles::read(path).contains("\"H\""));

    const QString other = workFile(u"andet.ktd"_s);
    messages.scriptFile(other);
    frame->dispatch(Cmd::FileSaveAs);
    ASSERT_EQ(messages.fileRequests().size(), 1);
    EXPECT_EQ(messages.fileRequests()[0].mode, platform::FileRequest::Mode::Save);
    EXPECT_EQ(messages.fileRequests()[0].data.fileName, path); // starts with the last name
    EXPECT_EQ(child->caption(), other);
    // Save as writes the same crossword under the new name, which becomes the caption.
    EXPECT_EQ(testfiles::read(other), testfiles::read(path));

    // A new crossword's save goes to "save as", which starts with no name.
    TVorkelMDIChild* fresh = client->CmFileNew();
    // No file is scripted, so the save as dialog is cancelled and the caption stays empty.
    frame->dispatch(Cmd::FileSave);
    ASSERT_EQ(messages.fileRequests().size(), 2);
    EXPECT_EQ(messages.fileRequests()[1].data.fileName, QString());
    EXPECT_EQ(fresh->caption(), QString());
}

TEST_F(FrameTest, ClosePromptAnswers) {
    // Each case gives the answer to the save prompt, the name the save dialog returns, whether the
    // window closes and whether a file is written.
    const struct {
        Answer answer;
        QString dialogPath; // empty = the save dialog is cancelled
        bool closes;
        bool saved;
    } cases[] = {
        {Answer::Yes, u"ja.ktd"_s, true, true},
        {Answer::No, {}, true, false},
        {Answer::Cancel, {}, false, false},
        // Yes, then the save dialog cancelled: the crossword must not be lost.
        {Answer::Yes, {}, false, false},
    };
    for (const auto& c : cases) {
        messages.clear();
        TVorkelMDIChild* child = client->CmFileNew();
        // A modified crossword makes the close ask whether to save.
        child->view()->document().modified = 1;
        messages.scriptAnswer(c.answer);
        if (!c.dialogPath.isEmpty())
            messages.scriptFile(workFile(c.dialogPath));
        QPointer<TVorkelMDIChild> watch(child);
        frame->dispatch(Cmd::FileClose);
        // Deferred deletions are run so that a closed window is really destroyed and the QPointer
        // reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text,
                  u"Noname.ktd er ændret siden den sidste blev gemt\nVil du gemme på disk "
                  u"før du forlader programmet ?"_s);
        EXPECT_EQ(messages.messages()[0].caption, u"Gem før afslut ?"_s);
        EXPECT_EQ(messages.messages()[0].buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(watch.isNull(), c.closes) << int(c.answer);
        if (c.saved) {
            EXPECT_TRUE(QFile::exists(workFile(c.dialogPath)));
        }
        // A window that stayed open is marked unchanged, so closeAllChildren closes it without
        // asking again.
        if (watch)
            watch->view()->document().modified = 0;
        client->closeAllChildren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrameTest, FrameStaysOpenWhenAChangedCrosswordIsNotSaved) {
    client->CmFileNew();
    TVorkelMDIChild* changed = client->CmFileNew();
    changed->view()->document().modified = 1;
    messages.scriptAnswer(Answer::Yes); // and the save dialog is cancelled
    // close returns false because the changed window stays open; the unchanged one has already
    // closed, which leaves one child.
    EXPECT_FALSE(frame->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(client->children().size(), 1);
    // Once marked unchanged, the last window closes without a prompt and the frame can close.
    changed->view()->document().modified = 0;
    EXPECT_TRUE(frame->close());
}

TEST_F(FrameTest, ShiftF1ThenSaveAsShowsHelpInsteadOfTheDialog) {
    client->CmFileNew();
    QTest::keyClick(frame, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(frame->help().inHelpMode());
    // In help mode a triggered command opens help instead of running and leaves help mode;
    // openedDocuments records what was opened.
    frame->action(Cmd::FileSaveAs)->trigger();
    EXPECT_TRUE(messages.fileRequests().isEmpty());
    EXPECT_FALSE(frame->help().inHelpMode());
    ASSERT_EQ(openedDocuments.size(), 1u);
    EXPECT_TRUE(openedDocuments[0].toLocalFile().endsWith(u"/help/index.html"_s));

    // Esc leaves help mode; F1 alone shows the contents.
    QTest::keyClick(frame, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(frame, Qt::Key_Escape);
    EXPECT_FALSE(frame->help().inHelpMode());
    QTest::keyClick(frame, Qt::Key_F1);
    EXPECT_EQ(openedDocuments.size(), 2u);
}

TEST_F(FrameTest, CtrlDelReachesSaveAsImage) {
    client->CmFileNew();
    frame->activateWindow();
    // The frame is made the active window before the key is sent, so the shortcut reaches it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QSignalSpy spy(frame, &TVorkelFrame::commandDispatched);
    // The command opens the image dialog; cancel it once it is up.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<TiffDia*>(QApplication::activeModalWidget()))
            d->reject();
    });
    QTest::keyClick(frame, Qt::Key_Delete, Qt::ControlModifier);
    // commandDispatched is emitted once, with the SaveImage id as its first argument.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), Cmd::SaveImage);
}

TEST_F(FrameTest, WindowCommandsArrangeAndCloseAll) {
    for (int i = 0; i < 3; ++i)
        client->CmFileNew();
    frame->dispatch(Cmd::Tile);
    frame->dispatch(Cmd::Cascade);
    // The windows are unchanged, so CloseAll closes them without prompts.
    frame->dispatch(Cmd::CloseAll);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(client->children().isEmpty());
    // With no window left, the save command is disabled again.
    EXPECT_FALSE(frame->action(Cmd::FileSave)->isEnabled());
}
