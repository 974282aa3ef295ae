#pragma once
#include <QtGlobal>

#include <functional>

// The program's help call: every window asks for help through here, and the application
// installs the help system that answers.
namespace quorbel::help {

// The commands, with the values the program has always passed.
inline constexpr int HELP_CONTEXT = 1;        // data: the topic's context id
inline constexpr int HELP_QUIT = 2;           // close the viewer and let go of the file
inline constexpr int HELP_CONTENTS = 3;       // the contents topic
inline constexpr int HELP_HELPONHELP = 4;     // the "how to use help" topic
inline constexpr int HELP_PARTIALKEY = 0x105; // the keyword index; data: 0 or a keyword

// Runs the command through the installed handler; false when none is installed or the
// command failed.
bool Call(int command, quintptr data);

using Handler = std::function<bool(int command, quintptr data)>;
// Installed by the application; tests install their own. An empty handler removes it.
void SetHandler(Handler handler);

} // namespace quorbel::help
