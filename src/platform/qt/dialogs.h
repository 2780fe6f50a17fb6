// The program's message box and its file dialog, both Qt's own widgets and
// modal over the main window. Texts arrive and leave in code page 1252.
#pragma once

#include <QStringList>
#include <string>
#include <string_view>

#include "platform/primitives.h"

class QWidget;

namespace lotto {

// The title of every message box.
inline constexpr const char* kBoxTitle = "Lotto";

// Lines split at "|", buttons too, numbered from 1 left to right; returns the
// button pressed. Only a button closes the box, or the program, which ends
// (see GameWindow::terminate): then 0.
int runAlertBox(QWidget* parent, int icon, std::string_view text, int defaultButton, std::string_view buttons);

// "Fileselect" in the current directory, its button named for the use; the
// chosen path in the file system's own bytes, or "" when cancelled.
std::string runFileDialog(QWidget* parent, std::string_view mask, std::string_view defaultName, FileUse use);

// The same dialog for a save that offers files of several kinds, each a
// filter such as "PNG-Bild (*.png)"; texts in Qt's own Unicode.
struct FileChoice {
  std::string path;  // the file system's bytes, "" when cancelled
  int kind = 0;      // the index of the kind chosen
};
FileChoice runSaveDialog(QWidget* parent, const QStringList& kinds, const QString& defaultName);

}  // namespace lotto
