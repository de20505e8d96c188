// The program's main thread stays Qt's main thread although another thread touches Qt before the
// application object is made and is still at work while it is made, as the texture decoding
// started at the top of main() can be on a loaded machine (the window then took no key at all).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <future>
#include <thread>

#include "app/vumli_application.h"

namespace {
QStringList warnings;
void Keep(QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; }
}  // namespace

TEST(QtMainThread, StaysTheProgramsWhenAnotherThreadTouchesQtFirst) {
  PrepareApplication();
  std::promise<void> touched, made;
  std::thread decoder([&] {
    { QFile resource(":/no/such/file"); }  // a QObject made on this thread first
    touched.set_value();
    made.get_future().wait();
  });
  touched.get_future().wait();
  const QtMessageHandler before = qInstallMessageHandler(Keep);
  {
    int argc = 1;
    char name[] = "main_thread_test";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
  }
  qInstallMessageHandler(before);
  made.set_value();
  decoder.join();
  EXPECT_TRUE(warnings.filter("main() thread").isEmpty()) << warnings.join('\n').toStdString();
}
