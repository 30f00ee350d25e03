#pragma once

// The texts of a problem file write every decimal point as '.', whatever the
// decimal separator of the user who saved it; the program shows them with the
// separator of the user who opens it. These turn a field's text between the
// two forms. With '.' as the program's separator every one of them returns
// the text unchanged.

#include <QString>

// A number field (x0, y0, Xn, precision, Y(Xn), a dialog's step): every
// separator becomes '.', and back. A field that held a '.' under a ','
// separator (only pasting puts one there) comes back with ','.
QString Number_To_File(const QString& text, char separator);
QString Number_From_File(const QString& text, char separator);

// A formula. Under a ',' separator the evaluator reads a ',' and a '.' alike
// wherever either stands, save right after a ')' (blanks between do not
// count), where a ',' ends the reading and a '.' is a syntax error. So every
// ',' that does not follow a ')' is a decimal point and is saved as '.', and
// on opening every '.' that does not follow a ')' becomes ','; the formula
// then means under either separator what it meant when it was saved. The one
// formula no file text can carry to a ',' separator is one whose ',' ended
// its reading under a '.' separator anywhere but after a ')' (such as
// "2*x,5", which a '.' separator reads as 2*x): that ',' stays, and a ','
// separator reads it as a decimal point.
QString Formula_To_File(const QString& text, char separator);
QString Formula_From_File(const QString& text, char separator);
