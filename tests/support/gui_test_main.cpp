// Entry point of the tests that need a window system: one QApplication for the whole run.
#include <gtest/gtest.h>

#include <QApplication>

#include "engine/opengl_setup.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::PrepareOpenGL();
  QApplication app(argc, argv);
  app.setApplicationName("Vumli");
  return RUN_ALL_TESTS();
}
