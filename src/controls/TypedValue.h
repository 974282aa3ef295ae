#pragma once

class QCoreApplication;
class QObject;

namespace quorbel {

// Makes every command act on what the fields show: before a shortcut or access key, a click
// on a button that leaves the focus where it is, or a menu item chosen runs, the numeric field
// being edited takes its text as leaving it would. A text the field refuses stops the command.
void TakeTypedValuesFirst(QCoreApplication* app);

// A command that closes the window leaves what was typed and never used as it is.
void LeavesTypedValue(QObject* command);

} // namespace quorbel
