#pragma once

// The key filter of the main window's fields: a typed ',' or '.' becomes the
// program's decimal separator, so the user may press either key. Only typed
// characters pass through it; pasted text and texts set by the program are
// taken as they are.

class QLineEdit;

void Install_Decimal_Key_Filter(QLineEdit* edit);
