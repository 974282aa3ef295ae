/*
 * Sets up a TWebFileInfo against a local server and captures the message boxes and errors it
 * raises. The constructor installs both handlers through free functions and the destructor removes
 * them, so of two live fixtures the later one receives everything. A test sets pages and answers
 * first, runs the component, and then reads boxes, errors and endProgram.
 */
#pragma once
#include "ErrorDispatch.h"
#include "HttpCli.h"
#include "Messages.h"
#include "TestHttpServer.h"
#include "WebFileInfo.h"

#include <QStringList>

#include <functional>
#include <map>
#include <vector>

// A component with the program's settings, pointed at a local server, and a message-box
// stand-in that records every box and answers questions by caption.
struct UpdateFixture {
    TestHttpServer server;
    quorbel::TWebFileInfo info{nullptr};
    std::vector<quorbel::messages::Request> boxes;
    std::map<QString, quorbel::messages::Answer> answers;
    QStringList errors;
    int endProgram = 0;

    UpdateFixture() {
        info.setCurrentVersion(QStringLiteral("2.3.00"));
        info.InfoTags() = quorbel::ProgramUpdateTags();
        info.setHomeUrl(server.Url("/info.html"));
        info.SetEndProgram([this] { ++endProgram; });
        quorbel::messages::SetHandler([this](const quorbel::messages::Request& request) {
            boxes.push_back(request);
            // One answer serves every box with that caption. Without an entry, a Yes/No question
            // gets No.
            const auto answer = answers.find(request.caption);
            if (answer != answers.end())
                return answer->second;
            return request.buttons == quorbel::messages::Buttons::YesNo
                       ? quorbel::messages::Answer::No
                       : quorbel::messages::Answer::Ok;
        });
        quorbel::errors::SetHandler([this](const std::exception_ptr& error) {
            // Rethrowing is the way to get at the message inside an exception_ptr.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                errors.push_back(QString::fromUtf8(e.what()));
            }
        });
    }
    ~UpdateFixture() {
        // The handlers capture this, so they must go before the members do.
        quorbel::messages::SetHandler({});
        quorbel::errors::SetHandler({});
    }

    QStringList Captions() const {
        QStringList captions;
        for (const auto& box : boxes)
            captions << box.caption;
        return captions;
    }
};

// One META line of an information page.
inline QByteArray Meta(const char* name, const QString& value) {
    // The line break matters: a second META on the same line is not read.
    return QByteArray("<META HTTP-EQUIV=\"") + name + "\" CONTENT=\"" + value.toUtf8() + "\">\r\n";
}

inline QByteArray Page(const QByteArray& metaLines) {
    return "<HTML><HEAD><TITLE>Quorbel</TITLE>\r\n" + metaLines + "</HEAD><BODY></BODY></HTML>\r\n";
}
