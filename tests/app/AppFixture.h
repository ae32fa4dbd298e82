/*
 * Gives each test a fresh install prefix and working folder, and an opener that records document
 * URLs. SetUp must run before start(), and TearDown destroys the program before it restores the
 * opener and the folder. start() may be called more than once; each call replaces the running
 * program.
 */
#pragma once

#include "app/TVorkelApp.h"
#include "app/core/FileTypeRegistration.h"
#include "platform/MessageRecorder.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Starts the drawing program in a folder and a system of its own, with
// every message, file dialog and opened document recorded.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TAVLIX_PREFIX", prefix.path().toLocal8Bit());
        previousFolder = QDir::currentPath();
        // Relative paths in the program land in the temporary work folder; TearDown goes back to
        // previousFolder.
        QDir::setCurrent(work.path());
        // Documents are never handed to the desktop; the URL is kept, and true is returned as a
        // successful open.
        platform::setDocumentOpener([this](const QUrl& url) {
            openedDocuments.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The program goes first, while the opener and folder it may still use are in place.
        running.reset();
        platform::setDocumentOpener({});
        QDir::setCurrent(previousFolder);
    }

    // Records the picture folder as the installation does.
    void install(const QString& pictureFolder = QStringLiteral("C:\\Pix")) {
        platform::Registry().setString(platform::RegistryRoot::ClassesRoot,
                                       FileTypeRegistration::kPicturesKey, QString(),
                                       pictureFolder);
    }

    TVorkelApp& start(QStringList args = {}) {
        // Only one application object may exist, so the old one is destroyed before argv is
        // rebuilt.
        running.reset();
        argStorage.clear();
        argv.clear();
        args.prepend(QStringLiteral("vorkel"));
        for (const QString& a : args)
            argStorage.push_back(a.toLocal8Bit());
        // Pointers are taken only after argStorage is full, so growth of the vector cannot leave
        // them dangling.
        for (QByteArray& a : argStorage)
            argv.push_back(a.data());
        argc = static_cast<int>(argv.size());
        running = std::make_unique<TVorkelApp>(argc, argv.data());
        return *running;
    }

    // An installed program with its main window up.
    TVorkelApp& startInstalled() {
        install();
        TVorkelApp& started = start();
        started.InitInstance();
        return started;
    }

    QString workFile(const QString& name) const { return QDir(work.path()).filePath(name); }

    QTemporaryDir prefix;
    QTemporaryDir work;
    QString previousFolder;
    platform::MessageRecorder messages;
    std::vector<QUrl> openedDocuments;
    std::unique_ptr<TVorkelApp> running;
    // argStorage, argv and argc outlive the application, which keeps references to them.
    std::vector<QByteArray> argStorage;
    std::vector<char*> argv;
    int argc = 0;
};
