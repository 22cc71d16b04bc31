/*
 * Exercises the process-wide theme host: its state before any theme is applied, what one apply
 * changes, and how live widgets and the desktop preference behave. The tests build a theme from a
 * recipe, hand it to the single host and read back the current snapshot, the application palette
 * or the widgets' own state. The host outlives each test, and Qt Test runs the slots in the order
 * they are declared, so the baseline test must stay first and the next one counts on finding a
 * light theme.
 */
#include "support/test_main.h"

#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace material;

namespace {

Theme themeOf(Brightness b, const QString& family = QString())
{
    ThemeRecipe s;
    s.brightness = b;
    s.colors = baselineColorRoles(b);
    if (!family.isEmpty())
        s.fontFamily = family;
    return buildTheme(s);
}

} // namespace

class TestThemeHost : public QObject {
    Q_OBJECT
private slots:
    void beforeAnyApplyTheBaselineThemeIsCurrent()
    {
        const auto t = ThemeHost::current();
        QVERIFY(t);
        QCOMPARE(t->brightness, Brightness::light);
        QCOMPARE(t->colors(Role::primary), QColor(0xFF6750A4));
    }

    void applySwapsTheSnapshotBumpsTheGenerationAndSignalsOnce()
    {
        ThemeHost& host = ThemeHost::instance();
        QSignalSpy spy(&host, &ThemeHost::themeChanged);
        const auto before = host.generation();
        // Holding this pointer across the apply lets the test compare the old snapshot with the
        // new one.
        const auto old = ThemeHost::current();
        host.apply(themeOf(Brightness::dark));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(host.generation(), before + 1);
        // The signal carries the new generation, the same number that generation() returns after
        // the apply.
        QCOMPARE(spy.at(0).at(0).value<std::uint64_t>(), before + 1);
        QVERIFY(ThemeHost::current() != old);
        QCOMPARE(old->brightness, Brightness::light);  // a held snapshot never changes
        QCOMPARE(QGuiApplication::palette().color(QPalette::Window), ThemeHost::current()->scaffoldBackground);
    }

    void applyRestylesLiveWidgetsWithoutRecreatingThem()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit;
        layout->addWidget(edit);
        auto* list = new QListWidget;
        for (int i = 0; i < 300; ++i)
            list->addItem(QStringLiteral("Row %1").arg(i));
        layout->addWidget(list);
        QList<QPointer<QWidget>> widgets;
        for (int i = 0; i < 300; ++i) {
            auto* b = new QPushButton(QStringLiteral("B%1").arg(i));
            layout->addWidget(b);
            widgets << b;
        }
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setText(QStringLiteral("typed text"));
        edit->setCursorPosition(3);
        list->verticalScrollBar()->setValue(120);
        // Counted after the window is exposed, so children that widgets make while being shown are
        // already in the number.
        const int childCount = window.findChildren<QWidget*>().size();

        // Two applies in a row with different fonts and brightness, so the checks below must see
        // the last one alone.
        ThemeHost::instance().apply(themeOf(Brightness::light, QStringLiteral("DejaVu Serif")));
        ThemeHost::instance().apply(themeOf(Brightness::dark, QStringLiteral("DejaVu Sans")));
        QCoreApplication::processEvents();

        const Theme& dark = *ThemeHost::current();
        QCOMPARE(edit->palette().color(QPalette::Text), dark.colors(Role::onSurface));
        QCOMPARE(widgets.last()->palette().color(QPalette::Window), dark.scaffoldBackground);
        QCOMPARE(widgets.first()->font().families().constFirst(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(edit->text(), QStringLiteral("typed text"));
        QCOMPARE(edit->cursorPosition(), 3);
        QCOMPARE(list->verticalScrollBar()->value(), 120);
        QCOMPARE(window.findChildren<QWidget*>().size(), childCount);
        for (const auto& w : widgets)
            QVERIFY(!w.isNull());
    }

    void withNoSessionBusTheSystemPreferenceStaysLight()
    {
        // Both routes to a session bus are cut: the address variable and the runtime directory
        // where a default bus socket is looked for.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QByteArray("/nonexistent-runtime-dir"));
        ThemeHost& host = ThemeHost::instance();
        QSignalSpy spy(&host, &ThemeHost::systemBrightnessChanged);
        host.watchSystemBrightness();
        host.watchSystemBrightness();  // a second call does nothing
        QCoreApplication::processEvents();
        QCOMPARE(host.systemBrightness(), Brightness::light);
        QCOMPARE(spy.count(), 0);
    }

    void paletteCarriesDisabledTones()
    {
        const Theme t = themeOf(Brightness::light);
        const QPalette p = paletteFor(t);
        QCOMPARE(p.color(QPalette::Active, QPalette::Highlight), t.colors(Role::primary));
        // Disabled text has 38 percent opacity: 0.38 * 255 is 96.9, which rounds to an alpha of
        // 97.
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Text).alpha(), qRound(0.38 * 255));
    }
};

OSTRIVANE_TEST_MAIN(TestThemeHost)
#include "test_theme_host.moc"
