#pragma once
// The open and save dialogs of a window's file commands, "OD" and "SD": Qt's own dialogs, so
// that the program looks the same everywhere and tests can fill them. The open dialog takes
// one existing file; the save dialog any name, without asking before it is overwritten.

class QFileDialog;
class QWidget;

void CreateFileDialogs(QWidget& owner, QFileDialog*& open, QFileDialog*& save);
