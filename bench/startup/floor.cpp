// startup-floor: what the toolkit alone costs to start. A bare Qt window holding the calculator's
// 25 keys, display box and trace label at their places, with no logic, fonts or colours of its
// own: the floor that deskcalc's start-up is measured against.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace {

struct Key {
  const char* caption;
  int left, top, width;
};

constexpr int kKeyHeight = 33;
constexpr Key kKeys[] = {
    {"MR", 8, 56, 33},        {"MC", 8, 96, 33},   {"M+", 8, 136, 33},    {"M-", 8, 176, 33},
    {"7", 56, 56, 33},        {"4", 56, 96, 33},   {"1", 56, 136, 33},    {"0", 56, 176, 33},
    {"8", 96, 56, 33},        {"5", 96, 96, 33},   {"2", 96, 136, 33},    {"-/+", 96, 176, 33},
    {"9", 136, 56, 33},       {"6", 136, 96, 33},  {"3", 136, 136, 33},   {".", 136, 176, 33},
    {"/", 176, 56, 33},       {"*", 176, 96, 33},  {"-", 176, 136, 33},   {"+", 176, 176, 33},
    {"Backspace", 216, 56, 65}, {"C", 214, 96, 65}, {"Sqrt", 214, 136, 65}, {"1/X", 214, 176, 65},
    {"=", 214, 216, 65}};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Form1");
  window.setGeometry(200, 109, 295, 340);
  for (const Key& key : kKeys) {
    auto* button = new QPushButton(key.caption, &window);
    button->setGeometry(key.left, key.top, key.width, kKeyHeight);
  }
  auto* label = new QLabel("Label1", &window);
  label->move(56, 256);
  auto* display = new QPlainTextEdit("0", &window);
  display->setGeometry(8, 8, 265, 25);
  window.show();
  return application.exec();
}
