// SPDX-License-Identifier: MIT
// The program around the window: the floating-point environment, the application title, the
// decimal separator from the locale, and the error box.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cfenv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/error_box.h"
#include "app/startup.h"
#include "window/Unit1.h"

namespace {

// Holds copies of what the box showed, because the tests compare them after OK has closed the box.
// If no box came, buttons stays 0 and the comparison with 1 fails.
struct SeenBox {
  QString title;
  QString text;
  int buttons = 0;
};

// Waits (boundedly) for the next modal box and does that with it.
void WhenTheNextBoxShows(std::function<void(QMessageBox&)> action) {
  // 500 tries at 10 ms each give a box about 5 seconds to appear.
  constexpr int kPollMilliseconds = 10, kTries = 500;
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll,
                   [poll, action = std::move(action), triesLeft = kTries]() mutable {
                     // With no modal widget, or a modal widget that is not a QMessageBox, the cast
                     // gives null and the tick counts as a miss.
                     if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                       // Deferred, because this code runs inside the timer's own timeout signal,
                       // where the timer must not be destroyed.
                       poll->deleteLater();
                       action(*box);
                     } else if (--triesLeft == 0) {
                       // Gives up without calling the action and without failing the test here.
                       // The caller notices because whatever the action would have set keeps its
                       // starting value.
                       poll->deleteLater();
                     }
                   });
  poll->start(kPollMilliseconds);
}

// Notes what the next modal box shows and presses its OK button.
void CloseNextBox(SeenBox& seen) {
  // Captures the caller's variable by reference, so it must stay alive until the box has been
  // dealt with.
  WhenTheNextBoxShows([&seen](QMessageBox& box) {
    seen = {box.windowTitle(), box.text(), static_cast<int>(box.buttons().size())};
    box.button(QMessageBox::Ok)->click();
  });
}

}  // namespace

// QTest runs each private slot as a test, and a slot ending in _data fills the table for the slot
// of the same name. They all share one process and one QApplication, so the default locale, the
// clipboard and the rounding mode outlive the slot that changes them.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  // Spoils the rounding mode and the trap mask first. A process normally starts with rounding to
  // nearest and no traps, so without this the checks would pass even if the call did nothing.
  void floatingPointEnvironment() {
    std::fesetround(FE_UPWARD);
    feenableexcept(FE_DIVBYZERO);  // where the processor can trap at all

    deskcalc::SetFloatingPointEnvironment();

    QCOMPARE(std::fegetround(), FE_TONEAREST);
    QCOMPARE(fegetexcept(), 0);
    // volatile keeps the compiler from working out the quotient beforehand, so the division really
    // runs in the environment just set. A trap still enabled would end the process here instead of
    // giving infinity.
    volatile double zero = 0;
    QVERIFY(std::isinf(1 / zero));  // by value, not by a trap
  }

  // The rows pin the order of steps: drop the directories, cut at the first point, keep the first
  // letter and lower the rest. "C:/APPS/DESKCALC.EXE" becomes "DESKCALC.EXE", then "DESKCALC",
  // then "Deskcalc".
  void applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    const auto row = [](const char* name, const QString& path, const QString& title) {
      QTest::newRow(name) << path << title;
    };
    row("installed", "/usr/bin/deskcalc", "deskcalc");
    row("bare name", "deskcalc", "deskcalc");
    row("capitals", "C:/APPS/DESKCALC.EXE", "Deskcalc");
    row("from the first point on", "./build/DeskCalc.v2.bin", "Deskcalc");
    row("first letter kept", "deskCALC", "deskcalc");
    row("non-ASCII", QString::fromUtf8("/opt/\u00c4RGER"), QString::fromUtf8("\u00c4rger"));
    // Cutting ".hidden" at its first point leaves nothing, so the title falls back to "deskcalc",
    // as it does for an empty path.
    row("nothing before the point", "/usr/bin/.hidden", "deskcalc");
    row("empty", "", "deskcalc");
  }

  void applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(deskcalc::ApplicationTitle(path), title);
  }

  void windowIconIsThePngOfTheResources() {
    const QIcon icon = deskcalc::WindowIcon();
    // Compares the whole list, so a missing resource (an empty list) fails, and so does a second
    // size added to the icon.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    QVERIFY(!icon.pixmap(64).toImage().isNull());
  }

  void separatorOfLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<uint>("separator");
    QTest::newRow("C") << QLocale::c() << uint{'.'};
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << uint{'.'};
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << uint{','};
    // U+066B, the Arabic decimal separator, does not fit in a char, so the separator has to be
    // carried as a wider character all the way.
    QTest::newRow("Arabic, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt) << uint{0x066B};
  }

  void separatorOfLocale() {
    QFETCH(QLocale, locale);
    QFETCH(uint, separator);
    QCOMPARE(uint{deskcalc::SeparatorOf(locale)}, separator);
  }

  // The window's locale is the one source of the separator, at start as at every change.
  void separatorComesFromTheWindowsLocaleAtStart() {
    // Set before the form is built, because a widget takes the default locale when it is created.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    deskcalc::TForm1 form;
    deskcalc::KeepSeparatorWithLocale(form);
    // Put back before the comparison: a failing QCOMPARE leaves the slot at once, and the German
    // default would then reach the tests that follow. The form keeps its comma, as setDefault
    // sends no event to existing widgets.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(uint{form.decimalSeparator()}, uint{','});
  }

  void separatorFollowsLocaleChanges() {
    deskcalc::TForm1 form;
    deskcalc::KeepSeparatorWithLocale(form);
    QCOMPARE(uint{form.decimalSeparator()}, uint{'.'});  // the test runs in C.UTF-8

    // A change announced to the whole application reaches the window...
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // QLocale::setDefault announces nothing by itself, so the test sends the event, after the
    // default has changed. sendEvent delivers synchronously and does not take ownership, so one
    // event on the stack can be sent twice.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(uint{form.decimalSeparator()}, uint{','});
    QLocale::setDefault(QLocale::c());
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(uint{form.decimalSeparator()}, uint{'.'});

    // ...and so does one made to the window alone; the keys then read and write the new separator.
    form.setLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(uint{form.decimalSeparator()}, uint{','});
    // btndiv takes the 7 as the first operand and btneql the 2 as the second; the quotient 3.5 is
    // then written as "3,5".
    form.Memo1->setPlainText("7");
    form.button("btndiv")->click();
    form.Memo1->setPlainText("2");
    form.button("btneql")->click();
    QCOMPARE(form.Memo1->toPlainText(), QString("3,5"));
  }

  void startFailureSaysWhatFailed_data() {
    QTest::addColumn<QStringList>("toolkitSaid");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("line");
    const auto row = [](const char* name, const QStringList& said, const char* platform, const char* line) {
      QTest::newRow(name) << said << QString(platform) << QString(line);
    };
    // A failed connection decides the wording even when a plugin failure is reported after it. The
    // toolkit's messages are joined with "; ".
    row("no X server", {"could not connect to display :7", "Could not load the Qt platform plugin"}, "",
        "deskcalc: no display to show the window on (DISPLAY=:7, WAYLAND_DISPLAY=wl-0): could not connect to "
        "display :7; Could not load the Qt platform plugin");
    row("no Wayland compositor", {"Failed to create wl_display (No such file or directory)"}, "wayland",
        "deskcalc: no display to show the window on (DISPLAY=:7, WAYLAND_DISPLAY=wl-0): Failed to create "
        "wl_display (No such file or directory)");
    // The platform is named in this form of the message when one was asked for; the next row, with
    // none, leaves the parentheses out.
    row("no such platform", {"Could not find the Qt platform plugin \"nosuch\" in \"\""}, "nosuch",
        "deskcalc: the window system could not be started (platform nosuch): Could not find the Qt platform "
        "plugin \"nosuch\" in \"\"");
    // The line break and the two spaces after it come out as one space, which keeps the message on
    // a single line.
    row("a plugin that will not load",
        {"Could not load the Qt platform plugin \"xcb\"\n  even though it was found."}, "",
        "deskcalc: the window system could not be started: Could not load the Qt platform plugin \"xcb\" "
        "even "
        "though it was found.");
  }

  void startFailureSaysWhatFailed() {
    QFETCH(QStringList, toolkitSaid);
    QFETCH(QString, platform);
    QFETCH(QString, line);
    // Kept in a named variable because the environment holds a bare pointer into it; a temporary
    // would be gone before the message is built. A null pointer stands for a variable that is not
    // set.
    const QByteArray platformName = platform.toLatin1();
    const deskcalc::StartEnvironment environment{":7", "wl-0",
                                                 platform.isEmpty() ? nullptr : platformName.data()};
    QCOMPARE(QString::fromStdString(deskcalc::StartFailureMessage(toolkitSaid, environment)), line);
  }

  // A choice is expected where four things hold together: GNOME is an entry of the colon-separated
  // desktop list, an X display is named, the user has picked no platform by variable or option,
  // and the toolkit is the older of the two versions tried. Each row expecting none breaks one of
  // these.
  void platformForDesktop_data() {
    QTest::addColumn<QString>("currentDesktop");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");     // QT_QPA_PLATFORM
    QTest::addColumn<QStringList>("options");  // after the program's name
    QTest::addColumn<QString>("toolkit");
    QTest::addColumn<QString>("chosen");  // empty: none
    const auto row = [](const char* name, const char* desktop, const char* display, const char* platform,
                        const QStringList& options, const char* toolkit, const char* chosen) {
      QTest::newRow(name) << desktop << display << platform << options << toolkit << chosen;
    };
    row("GNOME with Xwayland", "GNOME", ":0", "", {}, "6.4.2", "xcb;wayland");
    row("a GNOME session of a distribution", "ubuntu:GNOME", ":0", "", {}, "6.4.2", "xcb;wayland");
    row("GNOME Classic", "GNOME-Classic:GNOME", ":0", "", {}, "6.4.2", "xcb;wayland");
    // The rows try 6.4.2 and 6.8.0, so they show that the choice ends somewhere between these
    // versions but not at which one.
    row("toolkit with GNOME's decoration", "GNOME", ":0", "", {}, "6.8.0", "");
    row("no X server beside it", "GNOME", "", "", {}, "6.4.2", "");
    row("the user's QT_QPA_PLATFORM", "GNOME", ":0", "wayland", {}, "6.4.2", "");
    row("the user's -platform", "GNOME", ":0", "", {"-platform", "wayland"}, "6.4.2", "");
    row("the user's --platform=", "GNOME", ":0", "", {"--platform=wayland"}, "6.4.2", "");
    // The option has to match in full: "-platformx" merely begins like -platform and does not
    // count as the user's choice.
    row("a -platform that is an argument's text", "GNOME", ":0", "", {"-platformx"}, "6.4.2", "xcb;wayland");
    row("KDE Plasma", "KDE", ":0", "", {}, "6.4.2", "");
    row("sway", "sway", ":0", "", {}, "6.4.2", "");
    row("no desktop named", "", ":0", "", {}, "6.4.2", "");
  }

  void platformForDesktop() {
    QFETCH(QString, currentDesktop);
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QStringList, options);
    QFETCH(QString, toolkit);
    QFETCH(QString, chosen);
    // Returns a pointer into its argument, so it must be given named byte arrays that outlive the
    // environment. An empty column thus means an unset variable.
    const auto orNull = [](const QByteArray& value) { return value.isEmpty() ? nullptr : value.data(); };
    QByteArray desktopText = currentDesktop.toLatin1(), displayText = display.toLatin1(),
               platformText = platform.toLatin1();
    QList<QByteArray> argumentTexts{"deskcalc"};
    for (const QString& option : options) argumentTexts << option.toLatin1();
    std::vector<char*> argv;
    // The non-const data() gives each argument a writable buffer, as char* requires; argumentTexts
    // owns the buffers and must outlive argv. Unlike the argv of main, this one has no closing
    // null pointer, so the count passed with it is the limit.
    for (QByteArray& text : argumentTexts) argv.push_back(text.data());
    const deskcalc::StartEnvironment environment{orNull(displayText), "wayland-0", orNull(platformText),
                                                 orNull(desktopText)};
    const std::optional<std::string> found = deskcalc::PlatformForDesktop(
        environment, static_cast<int>(argv.size()), argv.data(), QVersionNumber::fromString(toolkit));
    // No choice becomes a null QString, which compares equal to the empty text the table uses for
    // none.
    QCOMPARE(found ? QString::fromStdString(*found) : QString(), chosen);
  }

  void commandLineLeftByTheToolkit_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing") << QStringList{"deskcalc"} << QString();
    QTest::newRow("unknown option") << QStringList{"deskcalc", "--bogus"}
                                    << "deskcalc: Unknown option 'bogus'.";
    QTest::newRow("argument") << QStringList{"deskcalc", "7"}
                              << "deskcalc: takes no arguments, but was given '7'";
  }

  void commandLineLeftByTheToolkit() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // The first entry is the program's own name and is not an argument; an empty optional means
    // the rest was accepted.
    const std::optional<std::string> found = deskcalc::CommandLineError(arguments);
    QCOMPARE(found ? QString::fromStdString(*found) : QString(), error);
  }

  void errorBoxShowsPlainText() {
    // The message can quote what the user typed, so the sample contains markup. Treated as rich
    // text, it would show a bold 7 and lose the tags.
    const auto box = deskcalc::MakeErrorBox("deskcalc", "'<b>7</b>' is not a valid floating point value.");
    QCOMPARE(box->windowTitle(), QString("deskcalc"));
    QCOMPARE(box->text(), QString("'<b>7</b>' is not a valid floating point value."));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    // qt_msgbox_label is the name Qt gives the label inside the box that draws the text, so this
    // checks what is really displayed and not just the box's own property.
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(label != nullptr);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    // standardButtons() reports the standard ones, while buttons() also counts custom buttons, so
    // this rules out an extra one.
    QCOMPARE(box->buttons().size(), 1);
  }

  void errorBoxCopiesItsText() {
    const auto box = deskcalc::MakeErrorBox("deskcalc", "Floating point overflow.");
    // Cleared first so that text left by an earlier test cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("Floating point overflow."));
  }

  // A compositor that is not told the box is modal gives the keyboard to the window clicked last,
  // here the blocked main window: the keys of the box still work it.
  void boxKeysWorkItWhileTheBlockedWindowHasTheFocus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int{Qt::Key_Return} << int{Qt::NoModifier};
    QTest::newRow("Enter") << int{Qt::Key_Enter} << int{Qt::NoModifier};
    // The keypad's Enter arrives with KeypadModifier set, so a handler that insists on no
    // modifiers would miss it.
    QTest::newRow("the keypad's Enter") << int{Qt::Key_Enter} << int{Qt::KeypadModifier};
    QTest::newRow("Escape") << int{Qt::Key_Escape} << int{Qt::NoModifier};
  }

  void boxKeysWorkItWhileTheBlockedWindowHasTheFocus() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    deskcalc::TForm1 form;
    deskcalc::ShowErrorsInBoxes(form, "deskcalc");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    bool focusMoved = false, closedByKey = false;
    // Runs inside the click on btnpl below, while that call waits for the box. The locals captured
    // by reference are therefore still alive.
    WhenTheNextBoxShows([&](QMessageBox& box) {
      QVERIFY(QTest::qWaitForWindowActive(&box));
      form.windowHandle()->requestActivate();  // as the compositor does on a click
      // Recorded and checked after the box closes: if the focus had stayed on the box, the key
      // would have closed it in the ordinary way and shown nothing about the blocked window.
      focusMoved = QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == form.windowHandle(); });
      // The key as the window system delivers it, to the window with the focus.
      QTest::keyClick(QGuiApplication::focusWindow(), static_cast<Qt::Key>(key),
                      Qt::KeyboardModifiers::fromInt(modifiers));
      closedByKey = !box.isVisible();
      // Closes the box when the key did not, so that the click on btnpl can return and the test
      // can report the failure.
      if (!closedByKey) box.button(QMessageBox::Ok)->click();
    });
    // "x" is not a number, so the next operator key raises the error that opens the box.
    form.Memo1->setPlainText("x");
    form.button("btnpl")->click();  // returns once the box is closed
    QVERIFY(focusMoved);
    QVERIFY(closedByKey);
    QCOMPARE(form.Memo1->toPlainText(), QString("x"));  // the key did not reach the window
  }

  // Ctrl+C copies the box's text wherever the focus is.
  void boxCopiesItsTextWhileTheBlockedWindowHasTheFocus() {
    deskcalc::TForm1 form;
    deskcalc::ShowErrorsInBoxes(form, "deskcalc");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::clipboard()->clear();

    QString copied;
    WhenTheNextBoxShows([&](QMessageBox& box) {
      form.windowHandle()->requestActivate();
      // If the focus never moves, nothing is copied and the empty string fails the comparison at
      // the end. The box is closed either way, or the click that opened it would not return.
      if (QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == form.windowHandle(); })) {
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text();
      }
      box.button(QMessageBox::Ok)->click();
    });
    form.Memo1->setPlainText("x");
    form.button("btnpl")->click();
    QCOMPARE(copied, QString("'x' is not a valid floating point value."));
  }

  // The wiring main() gives its window: a key's error opens a modal box, and the window works on.
  void keyErrorOpensAModalBoxAndTheWindowWorksOn() {
    deskcalc::TForm1 form;
    deskcalc::ShowErrorsInBoxes(form, "deskcalc");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The last of these keys enters the zero that btneql then divides by.
    for (const char* key : {"SpeedButton10", "btndiv", "SpeedButton8"}) form.button(key)->click();
    SeenBox seen;
    // Armed before btneql is clicked, since no statement after that click runs while the box is
    // open.
    CloseNextBox(seen);
    form.button("btneql")->click();  // returns once the box is closed
    QCOMPARE(seen.title, QString("deskcalc"));
    QCOMPARE(seen.text, QString("Floating point division by zero."));
    QCOMPARE(seen.buttons, 1);
    // A modal box left open would go on blocking the window's input.
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // Clears the display, so the next key gives exactly "2" and is not added to what the failed
    // division left there.
    form.button("btncre")->click();
    form.button("SpeedButton11")->click();
    QCOMPARE(form.readDisplayLine(), std::string("2"));
  }
};

// Creates the QApplication that the widgets and the clipboard need, then runs the slots. The moc
// file is included after it because a class with Q_OBJECT defined in a .cpp file needs its
// generated code compiled in that same file.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
