#pragma once

// The texts of the core that a window shows (table titles and headers,
// warnings, messages) are the program's own Russian texts; the core keeps and
// compares them byte for byte. TRANSLATABLE marks such a text where it lives:
// the mark is the text itself, and Qt's lupdate collects it into the given
// context of the translation files. A window looks the text up in that
// context where it shows it (the core's texts all use "core").
#define TRANSLATABLE(context, text) text
