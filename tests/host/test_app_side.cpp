// App's side of the host boundary: reaching plug-ins through the fake registry, the shared
// names, and the shipped fonts.
#include "core/app_fonts.h"
#include "core/host_access.h"

#include "support/fake_host.h"
#include "support/test_main.h"

#include <ostrivane/app_identity.h>

#include <QFontDatabase>
#include <QStandardPaths>

namespace fonts = ostrivane::fonts;

// Qt Test runs the slots in declaration order within one process, so the installed host context
// and the loaded fonts carry over from slot to slot. A test that changes the context or the font
// folder puts it back, and the checks that a font is not loaded yet hold only while no earlier
// slot has asked for it.
class TestAppSide : public QObject {
    Q_OBJECT
private slots:
    void pluginsAreReachedThroughTheInstalledHost()
    {
        // Must run before a context is installed: the lookup then gives null.
        QVERIFY(!ostrivane::hostPlugin<ostrivane::host::Preferences>());
        testsupport::FakeHost fake;
        ostrivane::setHostContext(&fake.context);
        auto* prefs = ostrivane::hostPlugin<ostrivane::host::Preferences>();
        QCOMPARE(prefs, static_cast<ostrivane::host::Preferences*>(fake.preferences));
        QVERIFY(prefs->setValue(QStringLiteral("locale"), QStringLiteral("ar")).ok);
        // Reads the fake's own map, which shows that the write went through the interface to this
        // very object.
        QCOMPARE(fake.preferences->values.value(QStringLiteral("locale")), QStringLiteral("ar"));
        QCOMPARE(ostrivane::hostPlugin<ostrivane::host::LinkOpener>(), static_cast<ostrivane::host::LinkOpener*>(fake.links));
        QCOMPARE(fake.registry.names().size(), std::size_t(7));
        // The fake lives on this stack frame, so the pointer to its context is cleared before the
        // frame ends.
        ostrivane::setHostContext(nullptr);
        QVERIFY(!ostrivane::hostPlugin<ostrivane::host::Preferences>());
    }

    void sharedNamesPlaceTheFilesUnderTheXdgFolders()
    {
        QCOMPARE(QCoreApplication::organizationName(), QString::fromLatin1(ostrivane::identity::kOrganizationName));
        // Qt appends the organisation name and then the application name, which is why the same
        // word appears twice in the path.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                 qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Ostrivane/Ostrivane"));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Ostrivane/Ostrivane"));
    }

    void interfaceFontsLoadAtStartAndScriptFontsOnFirstNeed()
    {
        QCOMPARE(fonts::fontDirectory(), QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        // Deferred past the first frame: a locale asked for meanwhile is served with the rest.
        fonts::deferLoading();
        // While loading is deferred this request is only remembered: no family appears and Bengali
        // stays unloaded until loadDeferred() below.
        fonts::ensureFontsForLocale(QStringLiteral("bn"));
        QVERIFY(fonts::loadedFamilies().isEmpty());
        QVERIFY(!fonts::isScriptFontLoaded(fonts::Script::Bengali));
        fonts::loadDeferred();
        QVERIFY(!fonts::isDeferred());
        QVERIFY(fonts::isScriptFontLoaded(fonts::Script::Bengali));
        QVERIFY(fonts::loadInterfaceFonts());
        QVERIFY(fonts::loadInterfaceFonts()); // once only, and still true
        const QStringList families = fonts::loadedFamilies();
        QVERIFY2(families.contains(QLatin1String(fonts::kInterfaceFamily)), qPrintable(families.join(u',')));
        QVERIFY(families.contains(QLatin1String(fonts::kMaterialIconsFamily)));
        QVERIFY(families.contains(QLatin1String(fonts::kFontAwesomeFamily)));
        // Finding the family proves only that one of its faces is registered, so a particular
        // style is checked as well.
        QVERIFY(QFontDatabase::styles(QLatin1String(fonts::kInterfaceFamily)).contains(QLatin1String("Medium")));

        QVERIFY(!fonts::isScriptFontLoaded(fonts::Script::Arabic));
        QVERIFY(!fonts::isScriptFontLoaded(fonts::Script::Cjk));
        // Latin text needs no script font, so Arabic must still be unloaded after this call.
        fonts::ensureFontsForText(u"Settings");
        QVERIFY(!fonts::isScriptFontLoaded(fonts::Script::Arabic));
        fonts::ensureFontsForText(u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629"); // Arabic
        QVERIFY(fonts::isScriptFontLoaded(fonts::Script::Arabic));
        // A locale with a territory must work too: "hi_IN" leads to Devanagari, and Cjk stays
        // unloaded.
        fonts::ensureFontsForLocale(QStringLiteral("hi_IN"));
        QVERIFY(fonts::isScriptFontLoaded(fonts::Script::Devanagari));
        QVERIFY(!fonts::isScriptFontLoaded(fonts::Script::Cjk));
        fonts::ensureFontsForText(u"\u4E2D\u6587");
        QVERIFY(fonts::isScriptFontLoaded(fonts::Script::Cjk));
    }

    void theLicenceShipsBesideTheFonts()
    {
        QVERIFY(fonts::fontLicenceText().contains(QLatin1String("SIL OPEN FONT LICENSE Version 1.1")));
        QVERIFY(QFile::exists(fonts::fontDirectory() + QStringLiteral("/Apache-2.0.txt")));
    }

    void aMissingLicenceGivesAnEmptyText()
    {
        // The folder setting outlives this slot, so the old value is kept and restored.
        const QString kept = fonts::fontDirectory();
        fonts::setFontDirectory(QStringLiteral("/nonexistent/fonts"));
        QVERIFY(fonts::fontLicenceText().isEmpty());
        fonts::setFontDirectory(kept);
    }
};

OSTRIVANE_TEST_MAIN(TestAppSide)
#include "test_app_side.moc"
