// The translation tables compiled into the application: the English master's exact key set,
// and every other table checked against it (keys, non-empty texts, placeholders, line breaks).
// Whether a translation is in the language's own script is checked with its glossary.
#include "support/test_main.h"

#include "generated/app_localization.h"
#include "generated/codegen_loader.h"

#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace ostrivane;

namespace {

// The English table's groups in stored order, each with its keys (points inside a name
// separate further levels).
const QList<QPair<QString, QString>> kEnglishKeys = {
    {"common",
     "search settings profile logout hello ok cancel reset auto high low orderId customer product "
     "amount vendor status rating user orders email goToDashboard save"},
    {"menu",
     "dashboards ecommerce analytics crm project sales job crypto applications calendar chat email "
     "products productList productDetails addProduct addNewProduct customers customerList invoice "
     "invoiceList invoiceDetails projectManagement projectBoard pages authentication login "
     "register forgotPassword errorPages error404 error500 extraPages comingSoon maintenance "
     "pricing faq uiComponents widgets material buttons dialogs tabs carousels toasts others forms "
     "baseInputs formValidation formMask formWizard fileDropzone nestedForm tables basicTable "
     "dataTable responsiveTable editableTable charts zelvarinCharts resetPassword model repeater "
     "portfolio timeline landingPage layouts themeCustomization flatDesign material3Design "
     "lightTopNav darkTopNav lightSideNav darkSideNav projectGridView karbanBoard fileManager "
     "createInvoice twoStepAuth"},
    {"ecommerce",
     "title totalSales thisMonth totalExpenses totalVisitors totalOrders averageOrderValue "
     "totalCustomers costBreakdown salary bill marketing others topChannel value bills markating "
     "productOrder orderId customerName location orderDate payments quantity price totalAmount "
     "status actions new shopping pending populationGrowth jan feb mar apr may jun jul aug sep oct "
     "nov dec responseTimeLocation currentWeek conversion salesAnalytics avgHighLowTemp high low "
     "topCustomer totalSpent orders"},
    {"dashboard",
     "analytics.title crm.title ecommerce.title ecommerce.salesAnalytics ecommerce.costBreakdown "
     "ecommerce.totalSales ecommerce.totalOrders ecommerce.totalCustomers ecommerce.totalProducts "
     "ecommerce.responseTime ecommerce.topCustomers project.title sales.title job.title "
     "crypto.title crypto.marketOverview crypto.cryptoStatistics crypto.totalBalance "
     "crypto.totalInvestment crypto.totalChange crypto.dayChange crypto.recentActivity "
     "crypto.topPerformance crypto.transactionHistory crypto.bitcoin crypto.chainlink "
     "crypto.dogecoin"},
    {"portfolio",
     "title"},
    {"timeline",
     "title add_event edit_event delete_event event_title event_description event_date"},
    {"portfolioScreen",
     "appBarTitle navHome navServices navWorks navResume navSkills navContact callNow heroGreeting "
     "heroTitle1 heroTitle2 heroSubtitle downloadCv statsYears statsProjects statsClients "
     "statsAwards servicesTitle1 servicesTitle2 servicesSubtitle service1Title service1Desc "
     "service2Title service2Desc service3Title service3Desc service4Title service4Desc worksTitle1 "
     "worksTitle2 worksFilterAll worksFilterApps worksFilterBranding worksFilterContent "
     "worksFilterUiUx experienceTitle1 experienceTitle2 exp1Title exp1Company exp2Title "
     "exp2Company exp3Title exp3Company exp4Title exp4Company educationTitle1 educationTitle2 "
     "edu1Title edu1University edu2Title edu2University edu3Title edu3University edu4Title "
     "edu4University skillsTitle1 skillsTitle2 skillsSubtitle skillFigma skillSketch "
     "skillWordPress skillReact skillJavaScript storiesTitle1 storiesTitle2 storiesSubtitle "
     "testimonial1Name testimonial1Title testimonial1Quote testimonial2Name testimonial2Title "
     "testimonial2Quote testimonial3Name testimonial3Title testimonial3Quote trustedTitle1 "
     "trustedTitle2 trustedSubtitle clientAmazon clientNetflix clientMicrosoft clientGoogle "
     "clientSpotify contactTitle1 contactTitle2 contactSubtitle formFirstName formLastName "
     "formEmail formPhone formOption formMessage formSend contactInfoPhone contactInfoEmail "
     "contactInfoAddress customProjectTitle customProjectSubtitle checkProfessional checkFast "
     "checkSupport getStarted footerTitle footerSubtitle quickLinks linkHome linkResume "
     "linkServices linkWorks linkContact serviceLinks linkWebDesign linkDevelopment linkUiUx "
     "linkBranding linkSeo newsletterTitle newsletterSubtitle newsletterHint copyright "
     "privacyPolicy termsOfService"},
    {"extraPages",
     "comingSoon.title comingSoon.subtitle comingSoon.description comingSoon.days comingSoon.hours "
     "comingSoon.minutes comingSoon.seconds comingSoon.emailHint comingSoon.subscribe "
     "comingSoon.backToDashboard error404.title error404.subtitle error404.description "
     "error404.backToDashboard error500.title error500.subtitle error500.description "
     "error500.backToDashboard faq.title faq.subtitle faq.q1 faq.a1 faq.q2 faq.a2 faq.q3 faq.a3 "
     "faq.q4 faq.a4 faq.stillHaveQuestions faq.supportText faq.chatWithUs maintenance.title "
     "maintenance.subtitle maintenance.description1 maintenance.description2 "
     "maintenance.backToDashboard pricing.title pricing.subtitle pricing.monthly pricing.yearly "
     "pricing.silver pricing.free pricing.bronze pricing.gold pricing.popular pricing.choose "
     "pricing.features.members3 pricing.features.members5 pricing.features.singleDevice "
     "pricing.features.storage50 pricing.features.storage80 pricing.features.storage120 "
     "pricing.features.monthlyBackups pricing.features.permissions"},
    {"crypto",
     "ethereum bitcoin chainlink dogecoin polkadot cardano litecoin"},
    {"activity",
     "bought sold transferred"},
    {"transaction",
     "sent received"},
    {"payment",
     "mastercard_redacted paypal visa_redacted bitcoinWallet bankTransfer"},
    {"emailApp",
     "inbox sent draft trash spam compose starred important labels more label_theme_support "
     "label_freelance label_social label_friends label_family"},
    {"emailMock",
     "subject_hello subject_freelance subject_support subject_top_stories subject_monthly_photos "
     "subject_last_pic subject_subscription_confirmed subject_summer_job subject_weekend_dunmarra "
     "subject_mail_settings snippet_trip_home snippet_bored_at_station snippet_answer_asap "
     "snippet_off_on_thursday snippet_top_pick snippet_monthly_pack snippet_remember_video "
     "snippet_confirmed snippet_first_tour snippet_weekend_dunmarra"},
    {"auth",
     "login.title login.button login.noAccount login.quilloAdmin login.signInToContinue "
     "login.copyright login.emailSuggestion login.emailLabel login.emailHint login.passwordLabel "
     "login.passwordHint login.forgotPasswordLink login.privacy login.terms login.copyright2025 "
     "login.signInButton register.title register.button register.haveAccount register.phoneLabel "
     "register.phoneHint register.emailLabel register.emailHint register.usernameLabel "
     "register.usernameHint register.passwordLabel register.passwordHint register.termsAndPrivacy "
     "forgotPassword.title forgotPassword.prompt forgotPassword.button forgotPassword.remembered "
     "forgotPassword.emailLabel resetPassword.title resetPassword.instruction "
     "resetPassword.emailLabel resetPassword.emailHint resetPassword.button "
     "resetPassword.signInToContinue resetPassword.copyright"},
    {"pages",
     "comingSoon.title comingSoon.message error404.title error404.message error500.title "
     "error500.message maintenance.title maintenance.message pricing.title faq.title"},
    {"forms",
     "baseForm.title fileDropzone.title formMask.title nestedForm.title validationForm.title "
     "wizardForm.title productName productNameHint shopName shopNameHint description "
     "descriptionHint category price priceHint status.online status.offline status.draft tags "
     "tagsHint"},
    {"settings",
     "theme useMaterial3 light dark system resetToDefaults resetDialog.message resetDialog.warning"},
    {"charts",
     "title inflationChart pcVendorShipmentsChart investmentChart tourismArrivalsChart "
     "inflationAnalysisChart worldCountriesDetailsChart monthlyTemperatureChart "
     "co2IntensityAnalysisChart co2IntensityAnalysis year intensity usa uk korea japan "
     "inflationAnalysis inflationRate india china inflationConsumerPrice germany england "
     "totalInvestment brazil sweden greece avgMonthlyTemp winter spring summer autumn "
     "pcVendorShipments shipmentsInMillion hp lenovo dell apple asus tourismArrivals year2015 "
     "year2016 year2017 france spain us italy mexico worldCountriesDetails literacyRate "
     "gdpGrowthRate northAmerica europe asia africa"},
    {"chat",
     "title activeNow selectAConversation conversations search voiceSearch sendMessage "
     "users.user1.name users.user1.lastMessage users.user1.message1 users.user1.message2 "
     "users.user1.message3 users.user2.name users.user2.lastMessage users.user3.name "
     "users.user3.lastMessage users.user4.name users.user4.lastMessage users.user5.name "
     "users.user5.lastMessage users.user6.name users.user6.lastMessage users.user7.name "
     "users.user7.lastMessage users.user8.name users.user8.lastMessage users.user9.name "
     "users.user9.lastMessage"},
    {"calendar",
     "today month week day create_event drag_drop_helper activity lorem1 lorem2"},
    {"events",
     "shaping visit_showroom lunch birthday_party meeting repeating_event gd leave event_planning "
     "generate_reports theme"},
};

// What Arabic, Spanish, Hindi and Chinese leave out.
const QStringList kMissingOutsideEnBn = {
    "menu.themeCustomization", "menu.flatDesign", "menu.material3Design", "menu.lightTopNav",
    "menu.darkTopNav", "menu.lightSideNav", "menu.darkSideNav", "menu.landingPage", "menu.layouts",
    "menu.projectGridView", "menu.karbanBoard", "menu.fileManager", "menu.createInvoice",
    "menu.twoStepAuth"};

// Builds the full dotted keys by putting the group before each of its names: "common" and "search"
// give "common.search", while "dashboard" and "analytics.title" give "dashboard.analytics.title".
// The result keeps the stored order and keeps repeated names, which is why its size is worth
// checking apart from the set comparison.
QStringList englishKeys()
{
    QStringList out;
    for (const auto& [group, names] : kEnglishKeys)
        for (const QString& name : names.split(' ', Qt::SkipEmptyParts))
            out << group + '.' + name;
    return out;
}

// Gives the exact key set a locale's table must have, neither more nor less. English and Bengali
// carry all 600 keys. Any other code loses the 7 "timeline." keys and the 14 listed menu keys,
// which leaves 579. No check is made that the locale exists, so an unknown code also gets the
// reduced set.
QSet<QString> expectedKeys(const QString& locale)
{
    const QStringList all = englishKeys();
    QSet<QString> keys(all.begin(), all.end());
    if (locale == "en" || locale == "bn")
        return keys;
    // The loop walks the list and removes from the set, so no container changes while it is being
    // iterated. The dot in "timeline." matters: it limits the match to that group, and
    // "menu.timeline" stays required everywhere.
    for (const QString& key : all)
        if (key.startsWith("timeline.") || kMissingOutsideEnBn.contains(key))
            keys.remove(key);
    return keys;
}

// Every leaf, by dotted key; a leaf that is not a text is reported with a marker value.
void flatten(const QJsonObject& object, const QString& prefix, QMap<QString, QJsonValue>& out)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The top level starts with an empty prefix, which must not produce a leading dot. Below
        // it the path grows by one level per call: "chat", then "chat.users", then
        // "chat.users.user1", and finally the leaf "chat.users.user1.name".
        const QString key = prefix.isEmpty() ? it.key() : prefix + '.' + it.key();
        // Only objects are descended into. An array, number, boolean or null is stored unchanged
        // as a leaf, so the caller can find it with isString(). An empty object adds nothing, and
        // a group emptied by mistake therefore shows up as missing keys.
        if (it->isObject())
            flatten(it->toObject(), key, out);
        else
            out.insert(key, *it);
    }
}

// Loads one table and flattens it into a map sorted by dotted key. A locale without a table yields
// an empty map instead of a failure here, so the tests notice it through their key comparison,
// where every expected key is then missing.
QMap<QString, QJsonValue> leaves(const QString& locale)
{
    CodegenLoader loader;
    const auto table = loader.load("assets/translations", locale);
    QMap<QString, QJsonValue> out;
    if (table)
        flatten(*table, QString(), out);
    return out;
}

} // namespace

// The tests build on one another in what they take as given. The English table is first held
// against the key list written out above, and its texts then serve as the reference for
// placeholders and line breaks in the other tables. The last two tests leave the table contents
// and check how the loader picks a table and how the application's lookup fills in arguments and
// handles unknown keys.
class TestTranslationTables : public QObject {
    Q_OBJECT
private slots:
    void englishHasExactlyItsKeys()
    {
        // This counts the list before it becomes a set. A name entered twice in the same group
        // would vanish in the set comparison below, but here it would make the total 601. When a
        // key is added or removed, this number and the matching depth count have to change along
        // with the list.
        QCOMPARE(englishKeys().size(), 600);
        const auto en = leaves("en");
        const QStringList keys = en.keys();
        // Compared as sets because the orders differ: the map returns its keys sorted, while the
        // expected list follows the stored order.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()), expectedKeys("en"));
        // The index is the number of levels in a key, that is its dots plus one, so slot 0 stays
        // empty. "common.search" counts under 2, "dashboard.analytics.title" under 3 and
        // "chat.users.user1.name" under 4. Anything deeper is capped into slot 4, which keeps the
        // index inside the array.
        int byDepth[5] = {};
        for (const QString& key : keys)
            ++byDepth[std::min<qsizetype>(key.count('.') + 1, 4)];
        // The three counts add up to 437 + 134 + 29 = 600, the whole key set, so no key can sit at
        // the top level without a group. The 29 are the 21 chat user texts and the 8 pricing
        // features.
        QCOMPARE(byDepth[2], 437);
        QCOMPARE(byDepth[3], 134);
        QCOMPARE(byDepth[4], 29);
        QStringList withPlaceholder;
        for (auto it = en.begin(); it != en.end(); ++it)
            if (it->toString().contains("{}"))
                withPlaceholder << it.key();
        // The map is walked in ascending key order, so this expected list has to be sorted as
        // well: a new key with a placeholder belongs at its alphabetical place.
        QCOMPARE(withPlaceholder, (QStringList{"ecommerce.orders", "ecommerce.totalSpent"}));
    }

    void englishGroupsKeepTheirStoredOrder()
    {
        // The lookup never depends on order, but the source stays in the order reviewers know.
        QFile file(":/translations/en.json");
        // The raw text is read from the resource because a parsed QJsonObject returns its keys
        // sorted, which would lose the order this test is about.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QStringList groups;
        // The pattern relies on the file's indentation. With the multiline option ^ matches at
        // each line start, and exactly two spaces must come before the quote, so a nested group
        // such as "users", indented further, is not taken for a top-level one. Reindenting the
        // file would leave the list of groups empty and fail the comparison.
        const QRegularExpression topLevel(R"re(^  "(\w+)": \{)re", QRegularExpression::MultilineOption);
        for (auto it = topLevel.globalMatch(text); it.hasNext();)
            groups << it.next().captured(1);
        QStringList expected;
        for (const auto& group : kEnglishKeys)
            expected << group.first;
        QCOMPARE(groups, expected);
    }

    void englishTextsTheShellShows()
    {
        const auto en = leaves("en");
        QCOMPARE(en.value("menu.dashboards").toString(), QString("Dashboards"));
        QCOMPARE(en.value("menu.material3Design").toString(), QString("Material3 Design"));
        QCOMPARE(en.value("chat.search").toString(), QString("Search using SearchBar"));
        QCOMPARE(en.value("chat.voiceSearch").toString(), QString("Voice search"));
        // The line break is part of the stored text, as is the trailing space in the next one.
        // Trimming or joining the lines in the table would change what is compared here.
        QCOMPARE(en.value("portfolioScreen.statsYears").toString(), QString("Years of\nExperience"));
        QCOMPARE(en.value("portfolioScreen.heroTitle1").toString(), QString("App Developer + "));
    }

    void everyTableMatchesTheEnglishOne_data()
    {
        QTest::addColumn<QString>("locale");
        const QStringList present = CodegenLoader::availableLocales();
        // Without this an empty list of locales would produce no rows for the test to work on.
        QVERIFY(present.contains("en"));
        for (const QString& locale : present)
            QTest::newRow(qPrintable(locale)) << locale;
    }
    void everyTableMatchesTheEnglishOne()
    {
        QFETCH(QString, locale);
        // The check goes one way: each table needs a supported locale, whereas a supported locale
        // without a table simply has no row.
        QVERIFY2(supportedLocales().contains(locale), qPrintable("a table for an unsupported locale: " + locale));
        const auto en = leaves("en");
        const auto table = leaves(locale);
        const QStringList keys = table.keys();
        const QSet<QString> have(keys.begin(), keys.end());
        const QSet<QString> want = expectedKeys(locale);
        // Both lists start as full copies and are then reduced to the two differences: what is
        // wanted but absent, and what is present but not wanted. A key left out on purpose is
        // forbidden, not optional: "timeline.title" in a Spanish table is reported as extra.
        QStringList missing = QStringList(want.begin(), want.end()), extra = QStringList(have.begin(), have.end());
        missing.removeIf([&](const QString& k) { return have.contains(k); });
        extra.removeIf([&](const QString& k) { return want.contains(k); });
        // A QSet has no defined iteration order, so sorting keeps the failure messages the same
        // from run to run.
        missing.sort();
        extra.sort();
        QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join(", ")));
        QVERIFY2(extra.isEmpty(), qPrintable("not in the table's key set: " + extra.join(", ")));

        // Faults are gathered and reported together at the end, so one run lists everything wrong
        // with a locale instead of stopping at the first key.
        QStringList faults;
        for (auto it = table.begin(); it != table.end(); ++it) {
            const QString key = it.key();
            // A text of nothing but spaces counts as empty. The remaining checks compare texts, so
            // an entry that fails here is skipped to avoid follow-up faults for the same key.
            if (!it->isString() || it->toString().trimmed().isEmpty()) {
                faults << key + ": empty or not a text";
                continue;
            }
            const QString text = it->toString();
            // The key checks above have already passed, so every key reaching this point is one of
            // the English table's expected keys.
            const QString english = en.value(key).toString();
            if (text.contains("TODO"))
                faults << key + ": still marked TODO";
            // Only the number of placeholders has to agree. Their position is free, since word
            // order differs between languages. A lost "{}" would leave an argument with no place
            // to go, and an additional one would stay visible in the text.
            if (text.count("{}") != english.count("{}"))
                faults << key + ": placeholders differ from English";
            // Line breaks are also compared by number alone: a translation of "Years
            // of\nExperience" needs exactly one, wherever it falls.
            if (text.count('\n') != english.count('\n'))
                faults << key + ": line breaks differ from English";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void loaderGivesTablesOnlyForBareCodes()
    {
        CodegenLoader loader;
        QVERIFY(loader.load("anything", "en").has_value());
        QVERIFY(loader.load(QString(), "en").has_value()); // the path plays no part
        // No table exists for this code, and the result is an empty optional, not the English
        // table as a fallback.
        QVERIFY(!loader.load("assets/translations", "de").has_value());
        // The code has to match exactly. A region or script suffix is not stripped, so "en_US"
        // does not lead to "en", and "../en" is not resolved as a path either. Reducing a full
        // locale name to its bare code is left to the caller.
        QVERIFY(!loader.load("assets/translations", "en_US").has_value());
        QVERIFY(!loader.load("assets/translations", "zh_Hans").has_value());
        QVERIFY(!loader.load("assets/translations", "../en").has_value());
    }

    void lookupThroughTheApplication()
    {
        // The test selects no locale itself and expects English texts, so it depends on English
        // being the active language at this point.
        QCOMPARE(translate("menu.dashboards"), QString("Dashboards"));
        // The argument has to appear exactly once and, by the next check, leave no "{}" behind.
        // Together they show that it was put in the placeholder's position and not merely
        // appended.
        QCOMPARE(translate("ecommerce.totalSpent", {"5"}).count("5"), 1);
        QVERIFY(!translate("ecommerce.totalSpent", {"5"}).contains("{}"));
        // The expected warning has to be announced before the call that causes it. Qt Test also
        // fails a test whose announced message never arrives, so this line demands the warning as
        // well as silencing it. The unknown key itself comes back as the text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Landing Page"));
        QCOMPARE(translate("Landing Page"), QString("Landing Page"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no.such.key"));
        QCOMPARE(translate("no.such.key"), QString("no.such.key"));
    }
};

OSTRIVANE_TEST_MAIN(TestTranslationTables)
#include "test_translation_tables.moc"
