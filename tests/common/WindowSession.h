#pragma once
#include "Application.h"
#include "Messages.h"
#include "SettingsPath.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// For a test that opens the program's windows: a settings folder of its own and a message-box
// stand-in that records every text shown; what it sets is undone when it ends.
struct WindowSession {
    QTemporaryDir dir;
    QStringList shown;

    WindowSession() {
        qputenv(quorbel::kConfigDirVariable, QFile::encodeName(dir.path()));
        quorbel::messages::SetHandler([this](const quorbel::messages::Request& request) {
            shown << request.text;
            return quorbel::messages::Answer::Ok;
        });
    }
    ~WindowSession() {
        quorbel::TApplication::Instance()->setOnException({});
        quorbel::messages::SetHandler({});
    }
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;
};
