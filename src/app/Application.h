#pragma once
#include <QApplication>

#include <exception>
#include <functional>
#include <thread>

namespace quorbel {

class HelpSystem;

// The application object: its title, the application-wide error handler that every slot and
// event handler hands its errors to (through errors::Dispatch), the hint pause and the help
// call.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    static TApplication* Instance();

    QString title() const { return title_; }
    void setTitle(const QString& title);

    // Receives every error a handler hands on, except the silent abort. Without one, the
    // default display shows the message in a stop box.
    using ExceptionHandler = std::function<void(const std::exception_ptr&)>;
    void setOnException(ExceptionHandler handler) { onException_ = std::move(handler); }
    // Hands an error to the installed handler (or the default display).
    void HandleException(const std::exception_ptr& error);
    // The default display: stop icon, the title, the message followed by ".".
    void ShowException(const std::exception_ptr& error);

    // The delay before a tool tip shows; the status line shows hints at once.
    void setHintPause(int milliseconds) { hintPause_ = milliseconds; }
    int hintPause() const { return hintPause_; }

    HelpSystem& help() { return *help_; }
    void setHelpFile(const QString& fullName);
    bool HelpCommand(int command, quintptr data);

    // Returns once the session bus connection begun at the start is made. The connection
    // reads the environment, so whoever changes the environment afterwards waits for it first.
    void AwaitSessionBus() {
        if (sessionBus_.joinable())
            sessionBus_.join();
    }

private:
    QString title_;
    ExceptionHandler onException_;
    HelpSystem* help_;
    int hintPause_ = 500;
    bool handling_ = false;
    // Connects to the desktop's session bus while the windows are made (see the constructor).
    std::jthread sessionBus_;
};

} // namespace quorbel
