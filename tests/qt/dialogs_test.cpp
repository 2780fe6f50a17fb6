/*
 * Drives the program's message boxes and file dialogs through io() and answers them as a user
 * would. ALERT_BOX and SELECT_FILE return only when their dialog has ended, so each test first
 * hands whenShown a callback, then makes the call. The callback inspects the live dialog and must
 * also end it by a click, a key, accept or reject. What the call returns is then compared with
 * what the callback did: a button number counted from 1, or a path, empty when cancelled.
 */
#include "platform/qt/dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "qt_fixture.h"

namespace lotto {
namespace {

class AlertBox : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    io().openWindow("Test");
  }
  // The buttons as the user sees them, left to right.
  static std::vector<QAbstractButton*> buttonsLeftToRight(QMessageBox& box) {
    // The order of this list need not be the order on screen, so the buttons are sorted by x. They
    // must already be laid out, which is why this is called from inside whenShown.
    const QList<QAbstractButton*> shown = box.buttons();
    std::vector<QAbstractButton*> buttons(shown.begin(), shown.end());
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return buttons;
  }
  // The first and last row of each stretch of ink in the text of the box
  // that shows `text`, top to bottom.
  std::vector<std::pair<int, int>> inkOfText(const std::string& text) {
    // Scans a picture of the label row by row. Ink in rows 3 to 5 and 9 to 10 gives {3, 5} and {9,
    // 10}. The callback may fill this local by reference, because ALERT_BOX below returns only
    // after the box was answered.
    std::vector<std::pair<int, int>> stretches;
    whenShown<QMessageBox>([&stretches](QMessageBox& box) {
      // This is the object name Qt itself gives the text label of a QMessageBox; the text has no
      // public accessor as a widget.
      const QImage shown = box.findChild<QLabel*>("qt_msgbox_label")->grab().toImage();
      bool inked = false;
      for (int y = 0; y < shown.height(); ++y) {
        bool ink = false;
        // A row counts as inked at its first pixel darker than mid-grey, so the text has to be
        // dark on a light ground.
        for (int x = 0; x < shown.width() && !ink; ++x) ink = qGray(shown.pixel(x, y)) < 128;
        // A stretch opens on the first inked row after an empty one; each further inked row moves
        // its end down.
        if (ink && !inked) stretches.emplace_back(y, y);
        if (ink) stretches.back().second = y;
        inked = ink;
      }
      QTest::mouseClick(box.buttons()[0], Qt::LeftButton);
    });
    io().ALERT_BOX(1, text, 1, "OK");
    return stretches;
  }
};

TEST_F(AlertBox, SplitsLinesAndButtonsAndNumbersTheButtonsFromTheLeft) {
  // The text splits at "|" into four lines: " ", "   Zeile eins", "" and "   Zeile zwei". The
  // first and third are blank, one by its single space and one by being empty.
  whenShown<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), kBoxTitle);
    // " |" begins with a blank line; blank lines are a no-break space.
    EXPECT_EQ(box.text(), "\u00a0\n   Zeile eins\n\u00a0\n   Zeile zwei");
    const auto buttons = buttonsLeftToRight(box);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->text(), "Nein");
    EXPECT_EQ(buttons[1]->text(), "Ja");
    // Default 0: no button is preselected, so Return cannot answer by accident.
    for (QAbstractButton* button : buttons) EXPECT_FALSE(qobject_cast<QPushButton*>(button)->isDefault());
    QTest::mouseClick(buttons[1], Qt::LeftButton);
  });
  // "Ja" is the second caption and stands second from the left, so clicking it gives 2.
  EXPECT_EQ(io().ALERT_BOX(1, " |   Zeile eins||   Zeile zwei", 0, "Nein|Ja"), 2);
}

TEST_F(AlertBox, EveryLineBlankOrNotHasTheFullLineHeight) {
  // Each text is shown beside itself with "X" in its blank lines: the other
  // lines must stand exactly where they stand there. Capitals only, so that
  // the ink of neighbouring lines never touches.
  const std::string cases[] = {
      " |   ZEILE EINS",
      "   EINS||   ZWEI|  |   DREI",
      // Long enough for the box to wrap it.
      " |   DIESE ZEILE IST ZU LANG FUER EINE ZEILE DER BOX UND WIRD DAHER UMBROCHEN WIE EIN LANGER NAME| |   ENDE",
  };
  for (const std::string& text : cases) {
    std::string filled;
    int blanks = 0;
    // Builds the reference text: " |   ZEILE EINS" becomes "X|   ZEILE EINS" with one blank
    // counted.
    for (const QString& line : QString::fromStdString(text).split('|')) {
      const bool blank = line.trimmed().isEmpty();
      blanks += blank;
      // An empty `filled` marks the first line reliably, since each line adds either "X" or its
      // own visible text.
      filled += (filled.empty() ? "" : "|") + (blank ? std::string("X") : line.toStdString());
    }
    const auto shown = inkOfText(text);
    const auto reference = inkOfText(filled);
    // Each "X" adds one stretch of its own. The second case shows three stretches and has two
    // blank lines, so its reference has five. A wrapped line adds the same number to both sides.
    EXPECT_EQ(shown.size() + static_cast<std::size_t>(blanks), reference.size()) << text;
    // Both rows of a stretch must match exactly, so a blank line even one pixel too low or too
    // high shifts the lines after it and fails here.
    for (const auto& stretch : shown)
      EXPECT_NE(std::find(reference.begin(), reference.end(), stretch), reference.end())
          << text << ": ink at rows " << stretch.first << " to " << stretch.second;
  }
}

TEST_F(AlertBox, TheDefaultButtonAnswersReturn) {
  whenShown<QMessageBox>([](QMessageBox& box) {
    // The third argument of ALERT_BOX counts from 1, so 1 preselects the leftmost button.
    EXPECT_EQ(box.defaultButton(), buttonsLeftToRight(box)[0]);
    QTest::keyClick(&box, Qt::Key_Return);
  });
  // The caption is split after \xFC because a hex escape takes in all hex digits that follow, and
  // the "c" of "ck" is one.
  EXPECT_EQ(io().ALERT_BOX(1, "Wirklich?", 1,
                           "Neu|Zur\xFC"
                           "ck"),
            1);
}

TEST_F(AlertBox, CaptionsAndTextsAreShownExactlyFromCodePage1252) {
  whenShown<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.text(), "  Ton ist aus !");
    const auto buttons = buttonsLeftToRight(box);
    // The blanks around a caption are part of it and must survive.
    EXPECT_EQ(buttons[0]->text(), " Sch\u00f6n ");
    EXPECT_EQ(buttons[1]->text(), "Hin && her");  // an "&" is shown, not taken as a shortcut
    QTest::mouseClick(buttons[0], Qt::LeftButton);
  });
  EXPECT_EQ(io().ALERT_BOX(1, "  Ton ist aus !", 1, " Sch\xF6n |Hin & her"), 1);
}

TEST_F(AlertBox, NeitherEscapeNorClosingAnswersIt) {
  whenShown<QMessageBox>([](QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Escape);
    box.close();
    // Lets anything the key or the close has queued take effect before the box is checked for
    // being still open.
    QApplication::processEvents();
    EXPECT_TRUE(box.isVisible());
    // The box has refused both attempts, so only a button can end it and let ALERT_BOX return.
    QTest::mouseClick(box.buttons()[0], Qt::LeftButton);
  });
  EXPECT_EQ(io().ALERT_BOX(3, "Fehler", 1, "OK"), 1);
}

TEST_F(AlertBox, ShowsTheIconAskedFor) {
  const std::pair<int, QMessageBox::Icon> cases[] = {
      {0, QMessageBox::NoIcon},   {1, QMessageBox::Warning},     {2, QMessageBox::Question},
      {3, QMessageBox::Critical}, {4, QMessageBox::Information},
  };
  for (const auto& [icon, expected] : cases) {
    // The init-capture copies the value because C++17 does not let a lambda capture a structured
    // binding by its name.
    whenShown<QMessageBox>([expected = expected](QMessageBox& box) {
      EXPECT_EQ(box.icon(), expected);
      QTest::mouseClick(box.buttons()[0], Qt::LeftButton);
    });
    io().ALERT_BOX(icon, "Hallo", 1, "OK");
  }
  // 5 is the program's own icon, a picture of its own.
  whenShown<QMessageBox>([](QMessageBox& box) {
    EXPECT_FALSE(box.iconPixmap().isNull());
    QTest::mouseClick(box.buttons()[0], Qt::LeftButton);
  });
  io().ALERT_BOX(5, "Hallo", 1, "OK");
}

class FileDialog : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    io().openWindow("Test");
  }
};

TEST_F(FileDialog, CancelledGivesAnEmptyPath) {
  whenShown<QFileDialog>([this](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Fileselect");
    // Qt's own dialog is required here: the tests below look for its child widgets, which a native
    // dialog would not have.
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.nameFilters(), QStringList({"*.TSY"}));
    // The dialog starts in the test's folder, which the paths expected by the other tests rely on.
    EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder_.string());
    dialog.reject();
  });
  EXPECT_EQ(io().SELECT_FILE("*.TSY", "SYSTEM.TSY", FileUse::Load), "");
}

TEST_F(FileDialog, ItsButtonSaysWhetherItOpensOrSaves) {
  const std::pair<FileUse, QString> cases[] = {{FileUse::Load, "\u00d6ffnen"}, {FileUse::Save, "Speichern"}};
  for (const auto& [use, caption] : cases) {
    whenShown<QFileDialog>([caption = caption](QFileDialog& dialog) {
      const auto* buttons = dialog.findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      QStringList accepting;
      // The button is found by its role, not its position, and the "&" that marks a shortcut is
      // dropped before the captions are compared.
      for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) accepting << button->text().remove('&');
      EXPECT_EQ(accepting, QStringList{caption});
      dialog.reject();
    });
    io().SELECT_FILE("*.DAT", "", use);
  }
}

TEST_F(FileDialog, TheOfferedNameIsTakenEvenWhenNoSuchFileExists) {
  // QFileDialog makes accept() protected while it is public in QDialog. The cast makes the call
  // possible, and as the method is virtual, the file dialog's own version still runs.
  whenShown<QFileDialog>([](QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); });
  EXPECT_EQ(io().SELECT_FILE("*.DAT", "SPIELER.DAT", FileUse::Save), path("SPIELER.DAT"));
}

TEST_F(FileDialog, AnExistingNameIsTakenWithoutAskingAboutReplacingIt) {
  // The file must exist beforehand, since only then could a question about replacing it come up.
  // Such a question would hold up accept() and keep SELECT_FILE from returning.
  std::ofstream{path("ALT.DAT")} << "x";
  whenShown<QFileDialog>([](QFileDialog& dialog) {
    typeFileName(dialog, "ALT.DAT");
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(io().SELECT_FILE("*.DAT", "NEU.DAT", FileUse::Save), path("ALT.DAT"));
}

TEST_F(FileDialog, ANameWithAnUmlautComesBackAsTheFileSystemsBytes) {
  whenShown<QFileDialog>([](QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); });
  // The name goes in with the single code page 1252 byte DC for "Ü" and comes back with its two
  // UTF-8 bytes, C3 9C.
  EXPECT_EQ(io().SELECT_FILE("*.DAT",
                             "M\xDC"
                             "LLER.DAT",
                             FileUse::Save),
            path("M\xC3\x9CLLER.DAT"));
}

TEST_F(FileDialog, ItsPatternListsTheNamesOfThatEndingInAnyCase) {
  // Each temporary stream creates an empty file and closes it at once. "DAT" has no dot and
  // "f.txt" another ending, so neither may be listed under either pattern.
  for (const char* name : {"a.DAT", "b.dat", "c.Dat", "d.TSY", "e.tsy", "f.txt", "DAT"}) std::ofstream{path(name)};
  const std::pair<const char*, QStringList> cases[] = {{"*.DAT", {"a.DAT", "b.dat", "c.Dat"}},
                                                       {"*.TSY", {"d.TSY", "e.tsy"}}};
  for (const auto& [mask, listed] : cases) {
    whenShown<QFileDialog>([listed = listed](QFileDialog& dialog) {
      // "listView" is the object name of the file list inside Qt's dialog.
      const auto* view = dialog.findChild<QListView*>("listView");
      ASSERT_NE(view, nullptr);
      // The folder is read in the background.
      const auto shown = [view] {
        QStringList names;
        // Only rows below the view's root index are counted, as the model holds more than the
        // folder on display.
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
          names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        // Sorted so that the comparison does not depend on the order in which the view lists the
        // files.
        names.sort();
        return names;
      };
      // Polls while events are processed until the list matches or the wait times out; on failure
      // the names last shown are printed.
      EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == listed; })) << shown().join(' ').toStdString();
      dialog.reject();
    });
    io().SELECT_FILE(mask, "", FileUse::Load);
  }
}

TEST_F(FileDialog, ATypedNameComesBackAsTyped) {
  // The save adds the ending where the name has none; the dialog adds nothing.
  for (const char* typed : {"tipps8.dat", "tipps8.DAT", "tipps8", "tipps8.TSY"}) {
    // No name is offered, so the result comes from the typed text alone. The four names cover both
    // cases of the ending, none at all and a foreign one.
    whenShown<QFileDialog>([typed](QFileDialog& dialog) {
      typeFileName(dialog, typed);
      static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(io().SELECT_FILE("*.DAT", "", FileUse::Save), path(typed));
  }
}

}  // namespace
}  // namespace lotto
