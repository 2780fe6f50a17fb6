// The real Qt backend as a native Wayland client, run inside a compositor of
// its own (with_weston.sh): it asks Wayland for nothing that Wayland refuses
// a client, so Qt warns of nothing.
#include <QTest>
#include <string>
#include <vector>

#include "qt_fixture.h"

namespace lotto {
namespace {

std::vector<std::string> warnings;

void keepWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
  if (type == QtWarningMsg || type == QtCriticalMsg) warnings.push_back(text.toStdString());
}

class Wayland : public QtBackendTest {
 protected:
  Wayland() : QtBackendTest("wayland") {}
  void SetUp() override {
    warnings.clear();
    previousHandler_ = qInstallMessageHandler(keepWarning);
    QtBackendTest::SetUp();
  }
  void TearDown() override {
    QtBackendTest::TearDown();
    qInstallMessageHandler(previousHandler_);
  }

 private:
  QtMessageHandler previousHandler_ = nullptr;
};

// The compositor maximises the window; the pointer stays where the user
// left it, but the program reads the position it set.
TEST_F(Wayland, TheWindowOpensMaximisedAndThePointerIsSetForTheProgramOnly) {
  ASSERT_EQ(QGuiApplication::platformName(), "wayland");
  io().openWindow("Test");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  EXPECT_TRUE(window().isMaximized());
  io().SET_MOUSE_POSITION(300, 360);
  EXPECT_EQ(io().MOUSE_POSITION().x, 300);
  EXPECT_EQ(io().MOUSE_POSITION().y, 360);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

}  // namespace
}  // namespace lotto
