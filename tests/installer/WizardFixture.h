#pragma once

#include "installer/core/DiskSpace.h"
#include "installer/core/Edition.h"
#include "installer/core/SystemProbes.h"
#include "installer/ui/WizardFlow.h"

#include "platform/MessageRecorder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include "PrivatePrefix.h"
#include "TestApplication.h"

// The wizard over a private prefix, with messages recorded and the free
// space of every drive what the test says (freeMegabytes).
class WizardFixture : public ::testing::Test {
public:
    static constexpr qint64 kMegabyte = 1048576;

    // The named control of a page, or an exception naming what is missing.
    template <typename W = QWidget> static W& child(const QWidget& parent, const QString& name) {
        W* w = parent.findChild<W*>(name);
        if (!w)
            throw std::runtime_error("no control " + name.toStdString() + " in " +
                                     parent.objectName().toStdString());
        return *w;
    }

    static void click(const QWidget& page, const QString& button) {
        child<QAbstractButton>(page, button).click();
    }

    static QString text(const QWidget& page, const QString& label) {
        return child<QLabel>(page, label).text();
    }

protected:
    void SetUp() override {
        testfiles::ensureApplication();
        installer::setEditionLanguage(installer::Danish);
        installer::setFreeBytesQuery([this](const QString& folder) {
            askedFolders.append(folder);
            return freeBytes;
        });
    }

    void TearDown() override {
        flow.reset();
        installer::setFreeBytesQuery({});
        installer::setEditionLanguage(installer::Danish);
        installer::setWindowsVersion({});
    }

    // Makes the windows and lets the background bring up the first page.
    installer::WizardFlow& start() {
        flow = std::make_unique<installer::WizardFlow>();
        flow->start();
        QCoreApplication::processEvents();
        return *flow;
    }

    QStringList messageTexts() const {
        QStringList texts;
        for (const platform::Message& m : messages.messages())
            texts.append(m.caption + QStringLiteral(": ") + m.text);
        return texts;
    }

    PrivatePrefix prefix;
    platform::MessageRecorder messages;
    qint64 freeBytes = 5000 * kMegabyte;
    QStringList askedFolders;
    std::unique_ptr<installer::WizardFlow> flow;
};
