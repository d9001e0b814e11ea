#pragma once
// A small but complete description, built byte by byte without the writer: Form1 with one
// record of every class, Frame1 holding C1 and Label1, then Label3 and Im1 on the window.
// Separators: Form1 01 Frame1 01 C1 03 Label1 02 03 Label3 03 Im1 02 04.

#include "tests/forms/byte_builder.h"

namespace forms::test {

/// Fields are named "<record> <field>" ("Frame1 size", "C1 Font version", "Im1 Picture file"),
/// separators "after <record>" and, for the second of a pair, "after <record> 2"; the header's
/// fields are "magic", "control count", "form id", "interface id", "class id", "reserved 0" to
/// "reserved 35" and "length".
ByteBuilder buildSmallForm();

} // namespace forms::test
