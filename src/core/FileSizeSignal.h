#pragma once

namespace quorbel {

// Keeps the file-size limit's signal from ending the program: a write past the limit then
// fails with EFBIG, a reason to report as a full disk is. The signal is caught by a handler
// that does nothing rather than ignored, because a program started from this one gets the
// default back at its start only for a caught signal; an ignored one stays ignored in it.
void CatchFileSizeSignal();

} // namespace quorbel
