#include <QAccessible>

#include "qt_fixture.h"

namespace lotto {
namespace {

// The canvas as Qt's accessibility layer shows it to a screen reader.
class CanvasAccessibility : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    io().openWindow("Lotto");
  }

  QAccessibleInterface* canvas() { return QAccessible::queryAccessibleInterface(&view()); }
  // The canvas reaches the window, as before every wait of the program.
  void show() { io().PAUSE(0); }
  QStringList names() {
    QStringList names;
    for (int i = 0; i < canvas()->childCount(); ++i) names << canvas()->child(i)->text(QAccessible::Name);
    return names;
  }
};

TEST_F(CanvasAccessibility, TextsAreChildrenInReadingOrderAtTheirPlaceOnTheScreen) {
  window().showNormal();
  window().resize(1400, 1000);
  QApplication::processEvents();
  ASSERT_EQ(view().scale(), 2);
  io().DRAW_TEXT(300, 200, "J\xFCrgen");
  io().DRAW_TEXT(20, 8, "52 Ziehung");
  show();

  QAccessibleInterface* screen = canvas();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->role(), QAccessible::Canvas);
  EXPECT_EQ(names(), QStringList({"52 Ziehung", "Jürgen"}));
  QAccessibleInterface* name = screen->child(1);
  EXPECT_EQ(name->role(), QAccessible::StaticText);
  EXPECT_EQ(name->parent(), screen);
  EXPECT_EQ(screen->indexOfChild(name), 1);
  // Six cells of 7 x 16 logical pixels, each shown twice as large.
  const QRect cells(view().mapToGlobal(view().origin() + QPoint(600, 400)), QSize(84, 32));
  EXPECT_EQ(name->rect(), cells);
  EXPECT_EQ(screen->childAt(cells.center().x(), cells.center().y()), name);
}

TEST_F(CanvasAccessibility, AChangedTextIsRenamedAndAnOverdrawnOneGoes) {
  io().DRAW_TEXT(98, 176, "      0");
  io().DRAW_TEXT(20, 192, "3 er m. Zz");
  show();
  QAccessibleInterface* counter = canvas()->child(0);
  ASSERT_NE(counter, nullptr);
  io().DRAW_TEXT(98, 176, "      1");
  show();
  EXPECT_EQ(canvas()->child(0), counter);  // the same text object, renamed
  EXPECT_EQ(counter->text(QAccessible::Name), "      1");

  io().SET_FILL(8);
  io().FILL_BOX(90, 170, 156, 190);
  io().DRAW_TEXT(20, 175, "      3 er");
  show();
  EXPECT_EQ(names(), QStringList({"      3 er", "3 er m. Zz"}));
}

}  // namespace
}  // namespace lotto
