/*
 * Throws the exceptions for the inline checked arithmetic, which keeps their classes out of
 * Extended.h.
 */
#include "Extended.h"

#include "Exceptions.h"

namespace quorbel {
namespace checked {

void RaiseInvalidOp() {
    throw EInvalidOp();
}
void RaiseZeroDivide() {
    throw EZeroDivide();
}
void RaiseOverflow() {
    throw EOverflow();
}

} // namespace checked

} // namespace quorbel
