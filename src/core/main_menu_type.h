#pragma once

// MainMenuType: every destination and action that the side menu and the app-bar search can
// choose, in their fixed order (a member's index is its position). Names are identifiers that
// the search shows to the user as they are, misspellings included.
//
//     memberName(MainMenuType::chat)                 // "chat"
//     enumName(MainMenuType::chat)                   // "MainMenuType.chat"
//     mainMenuTypeFromName(u"twoStepAuth")           // MainMenuType::twoStepAuth
//     capitalCase("twoStepAuth")                     // "Two Step Auth"
//     searchMainMenu("dash")                         // ecommerceDashboard, crmDashboard, ...

#include <scheme/scheme_enums.h>

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

// `register` is a C++ keyword: that member is spelt register_ in code; its name has no "_".
#define OSTRIVANE_MAIN_MENU_TYPES(X)                                                           \
    X(ecommerceDashboard) X(crmDashboard) X(jobDashboard) X(projectDashboard)                  \
    X(analyticsDashboard) X(cryptoDashboard) X(salesDashboard) X(product) X(addProduct)        \
    X(productDetails) X(customers) X(projects) X(calendar) X(chat) X(email) X(login)           \
    X(register_) X(forgotPassword) X(twoStepAuth) X(buttonsWidgets) X(toastWidgets)            \
    X(modelWidgets) X(tabsWidgets) X(otherWidgets) X(dialogWidgets) X(carouselsWidgets)        \
    X(baseInputForm) X(repeaterForm) X(fileUploadForm) X(wizardForm) X(maskForm)               \
    X(validationForm) X(error404) X(error500) X(maintenance) X(comingSoon) X(extraPages)       \
    X(faqs) X(pricing) X(timeline) X(table) X(graph) X(materialWidget) X(dashboard)            \
    X(ecommerce) X(auth) X(widgets) X(form) X(error) X(portfolio) X(basicTable) X(dataTable)   \
    X(responsiveTable) X(editableTable) X(invoice) X(charts) X(fileManager)                    \
    X(projectsGridView) X(projectsApp) X(invoiceDetails) X(invoiceApp) X(invoiceCreate)        \
    X(landling) X(layouts) X(flatLayout) X(matarial3Layout) X(darkTopNavLayout)                \
    X(lightTopNavLayout) X(darkSideNavLayout) X(lightSideNavLayout) X(customizationTheme)      \
    X(restLayout)

namespace ostrivane {

namespace detail {
constexpr std::string_view menuMemberName(std::string_view identifier)
{
    return identifier.ends_with('_') ? identifier.substr(0, identifier.size() - 1) : identifier;
}
} // namespace detail

#define OSTRIVANE_MAIN_MENU_MEMBER(m) m,
#define OSTRIVANE_MAIN_MENU_TEXT(m) detail::menuMemberName(#m),
enum class MainMenuType { OSTRIVANE_MAIN_MENU_TYPES(OSTRIVANE_MAIN_MENU_MEMBER) };
inline constexpr std::string_view MainMenuTypeMemberNames_[] = {
    OSTRIVANE_MAIN_MENU_TYPES(OSTRIVANE_MAIN_MENU_TEXT)};
#undef OSTRIVANE_MAIN_MENU_MEMBER
#undef OSTRIVANE_MAIN_MENU_TEXT

// The hooks that the generic enumeration helpers (memberName, enumName, memberCount,
// enumFromIndex) find by argument-dependent lookup.
constexpr std::string_view enumTypeName(MainMenuType) { return "MainMenuType"; }
constexpr std::span<const std::string_view> enumMemberNames(MainMenuType) { return MainMenuTypeMemberNames_; }

using scheme::enumFromIndex;
using scheme::enumIndex;
using scheme::enumName;
using scheme::memberCount;
using scheme::memberName;

static_assert(memberCount<MainMenuType>() == 72);
static_assert(enumIndex(MainMenuType::register_) == 16 && memberName(MainMenuType::register_) == "register");
static_assert(enumIndex(MainMenuType::landling) == 62 && enumIndex(MainMenuType::restLayout) == 71);

// The member's name as a QString ("register", "landling").
QString mainMenuName(MainMenuType member);
// The member with that exact name, or nothing.
std::optional<MainMenuType> mainMenuTypeFromName(QStringView name);
// Every member, in declaration order.
QList<MainMenuType> allMainMenuTypes();

// An identifier in capital case: split before each capital letter, each word lower-cased with
// its first character upper-cased, joined by single spaces ("error404" gives "Error404").
QString capitalCase(QStringView identifier);

// The app-bar search: every member whose lower-cased name contains the lower-cased `query`,
// in declaration order; all of them for an empty query.
QList<MainMenuType> searchMainMenu(QStringView query);

} // namespace ostrivane
