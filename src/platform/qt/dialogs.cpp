#include "platform/qt/dialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/codepage.h"
#include "platform/qt/program_icon.h"

namespace lotto {
namespace {

QString fromCp1252(std::string_view text) { return QString::fromStdString(cp1252ToUtf8(text)); }

// The lines of a box text, split at "|". A line of nothing but blanks is
// shown as a no-break space: Qt lays it out like a character, never as a
// blank it may squeeze, so the line keeps the full line height.
QString boxText(std::string_view text) {
  QStringList lines = fromCp1252(text).split(QLatin1Char('|'));
  for (QString& line : lines)
    if (line.trimmed().isEmpty()) line = QChar(QChar::Nbsp);
  return lines.join(QLatin1Char('\n'));
}

// A message box that only its buttons can close: no Escape, no close button.
class AlertBox : public QMessageBox {
 public:
  explicit AlertBox(QWidget* parent) : QMessageBox(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (clickedButton() == nullptr)
      event->ignore();
    else
      QMessageBox::closeEvent(event);
  }
};

void setIcon(QMessageBox& box, int icon) {
  switch (icon) {
    case 1:
      box.setIcon(QMessageBox::Warning);
      break;
    case 2:
      box.setIcon(QMessageBox::Question);
      break;
    case 3:
      box.setIcon(QMessageBox::Critical);
      break;
    case 4:
      box.setIcon(QMessageBox::Information);
      break;
    case 5:
      box.setIconPixmap(programIcon().pixmap(48, 48));
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
}

// "Fileselect" in the current directory: Qt's own dialog, which asks nothing
// about replacing a file, as the program's saves replace theirs.
void setUp(QFileDialog& dialog, FileUse use, const QString& defaultName) {
  dialog.setWindowTitle(QStringLiteral("Fileselect"));
  dialog.setDirectory(QDir::currentPath());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(use == FileUse::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.selectFile(defaultName);
}

std::string chosenPath(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace

int runAlertBox(QWidget* parent, int icon, std::string_view text, int defaultButton, std::string_view buttons) {
  AlertBox box(parent);
  box.setWindowTitle(QString::fromLatin1(kBoxTitle));
  box.setTextFormat(Qt::PlainText);
  box.setText(boxText(text));
  setIcon(box, icon);
  std::vector<QPushButton*> captions;
  for (const QString& caption : fromCp1252(buttons).split(QLatin1Char('|')))
    captions.push_back(
        box.addButton(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")), QMessageBox::ActionRole));
  if (defaultButton >= 1 && defaultButton <= static_cast<int>(captions.size())) {
    box.setDefaultButton(captions[static_cast<std::size_t>(defaultButton - 1)]);
  } else {
    // No default: Return presses nothing, as the box asks for a real choice.
    for (QPushButton* button : captions) button->setAutoDefault(false);
  }
  box.exec();
  for (std::size_t i = 0; i < captions.size(); ++i)
    if (box.clickedButton() == captions[i]) return static_cast<int>(i) + 1;
  return 0;
}

std::string runFileDialog(QWidget* parent, std::string_view mask, std::string_view defaultName, FileUse use) {
  // The mask is a directory part, empty here, and a pattern.
  const std::size_t slash = mask.find_last_of("\\/");
  const std::string_view pattern = slash == std::string_view::npos ? mask : mask.substr(slash + 1);
  QFileDialog dialog(parent);
  dialog.setNameFilter(fromCp1252(pattern));
  setUp(dialog, use, fromCp1252(defaultName));
  return chosenPath(dialog);
}

FileChoice runSaveDialog(QWidget* parent, const QStringList& kinds, const QString& defaultName) {
  QFileDialog dialog(parent);
  dialog.setNameFilters(kinds);
  setUp(dialog, FileUse::Save, defaultName);
  FileChoice choice;
  choice.path = chosenPath(dialog);
  choice.kind = static_cast<int>(std::max<qsizetype>(0, kinds.indexOf(dialog.selectedNameFilter())));
  return choice;
}

}  // namespace lotto
