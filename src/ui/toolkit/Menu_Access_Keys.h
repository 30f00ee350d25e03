#pragma once

// The access keys of a window's menu bar, in either keyboard layout.
//
// Alt with the access letter of a top item («&Решение»: Alt+Р), pressed in any
// control of the bar's window, opens that menu; so does the letter alone once
// Alt, pressed and released alone, has given the bar the keyboard. In an open
// menu the access letter of an item triggers it, or opens it when it is a
// submenu. The captions are Russian, so with a Latin layout active the key
// that carries the letter in the Russian layout does the same (Alt+H for
// Alt+Р, as on the keyboard's caps), in the submenus as well. The key press itself decides, not the
// system's shortcut tables, so a layout switch the toolkit has not yet caught
// up with changes nothing. An Alt chord types nothing into a field: one that
// is no access key is dropped.
//
// The same holds in every other window of the program (the dialogs, the
// exact solution, the study): Alt with the access letter of one of its
// buttons or check boxes presses it, in either layout, and any other Alt
// chord types nothing.

class QMenuBar;

void Install_Menu_Access_Keys(QMenuBar* bar);
