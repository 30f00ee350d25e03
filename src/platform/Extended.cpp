/*
 * Throws the arithmetic faults out of line, outside the inline checked operations.
 */
#include "platform/Extended.h"

#include <cstdint>

namespace extended_detail {
void Raise_Invalid() { throw EInvalidOp(); }
void Raise_Zero_Divide() { throw EZeroDivide(); }
void Raise_Overflow() { throw EOverflow(); }
}  // namespace extended_detail
