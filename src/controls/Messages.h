#pragma once
#include <QString>

#include <functional>

// Every message box of the program goes through here, so tests can read what was shown
// and give the answer.
namespace quorbel::messages {

// None: the toolkit's plain message dialog, text and OK only.
enum class Icon { Information, Question, Exclamation, Stop, None };
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Request {
    QString text;
    QString caption;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
};

// Shows the box modally (or hands it to the installed handler) and returns the answer.
Answer Show(const Request& request);

// The program's own messages: title "Information", information icon, one OK button.
void ShowInformation(const QString& text);

using Handler = std::function<Answer(const Request&)>;
// Replaces the real boxes, e.g. in tests; an empty handler restores them.
void SetHandler(Handler handler);

} // namespace quorbel::messages
