// SPDX-License-Identifier: MIT
// The window as the window's tests start each test function with: a fresh one, shown on the
// offscreen platform, with every error it reports kept in order.
#pragma once

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "window/Unit1.h"

namespace tests {

// Makes form a fresh window whose reported errors go to errors (emptied first) and shows it; true
// once the window is exposed.
inline bool ShowFreshForm(std::unique_ptr<deskcalc::TForm1>& form, std::vector<std::string>& errors) {
  errors.clear();
  form = std::make_unique<deskcalc::TForm1>();
  QObject::connect(form.get(), &deskcalc::TForm1::errorRaised, form.get(),
                   [&errors](const std::string& shown) { errors.push_back(shown); });
  form->show();
  return QTest::qWaitForWindowExposed(form.get());
}

}  // namespace tests
