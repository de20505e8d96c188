#pragma once
// Switches the C library's locale for one test and back to "C" afterwards.
#include <clocale>

class Locale {
 public:
  explicit Locale(const char* name) : ok_(std::setlocale(LC_ALL, name) != nullptr) {}
  ~Locale() { std::setlocale(LC_ALL, "C"); }
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;
  // False when the locale is not installed.
  bool ok() const { return ok_; }

 private:
  bool ok_;
};
