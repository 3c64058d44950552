#pragma once
// A window's picture under the offscreen platform, written into the working folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <iostream>

inline void Shot(QWidget& shown, const char* name) {
  QApplication::processEvents();
  const QString file = QDir::current().absoluteFilePath(name);
  EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
  std::cout << "Screenshot: " << file.toStdString() << std::endl;
}
