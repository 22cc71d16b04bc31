/*
 * Builds the main menu as a two-level tree of plain values. menuItems() appends one top-level
 * entry after another through entry(), with sub() making the children, and both turn a Label into
 * its final text through shown(). Translation happens during that call, so a finished tree holds
 * only text and no longer knows which labels came from keys. Each call builds a separate tree.
 */
#include "ui/screen/dashboard/menu_items.h"

#include "generated/app_localization.h"

namespace ostrivane {
namespace {

// A label is either a translation key or a fixed text; fixed texts never go through the
// lookup, which warns about anything that is not a key.
struct Label {
    QString text;
    // Set by key() or fixed() and read by shown(). A key wrongly built with fixed() would appear
    // in the menu as its raw dotted name.
    bool isKey;
};
Label key(const char* k) { return {QString::fromLatin1(k), true}; }
Label fixed(const char* t) { return {QString::fromLatin1(t), false}; }

// Looks the text up at the moment of the call: key("menu.chat") gives the wording of the language
// current then, while fixed("File Manager") comes back unchanged.
QString shown(const Label& label) { return label.isKey ? translate(label.text) : label.text; }

// A child of a top-level entry. It has no caption and no icon choice: every child gets "info" and
// an empty child list, which keeps the tree at two levels.
ResponsiveMenuItems sub(const Label& label, MainMenuType id)
{
    return {std::nullopt, shown(label), QStringLiteral("info"), mainMenuName(id), {}};
}

// Caption and children are taken by value and moved into the result, so they are not copied again
// here. Leaving out the children gives a leaf, such as the calendar entry.
ResponsiveMenuItems entry(std::optional<QString> caption, const Label& label, const char* icon,
                          MainMenuType id, std::vector<ResponsiveMenuItems> children = {})
{
    return {std::move(caption), shown(label), QString::fromLatin1(icon), mainMenuName(id), std::move(children)};
}

} // namespace

std::vector<ResponsiveMenuItems> menuItems()
{
    using M = MainMenuType;
    std::vector<ResponsiveMenuItems> items;
    // Matches the seventeen push_back calls below. It only saves reallocations, so a wrong number
    // would cost time, not entries.
    items.reserve(17);
    items.push_back(entry({}, key("menu.dashboards"), "dashboard_outlined", M::dashboard,
                          {sub(key("menu.ecommerce"), M::ecommerceDashboard), sub(key("menu.crypto"), M::cryptoDashboard)}));
    items.push_back(entry({}, fixed("Landing Page"), "layers", M::landling));
    // Four entries carry a caption: Custom, App, Pages and Components. Each opens a run whose
    // later entries pass {}, so an entry put in front of a captioned one falls into the run before
    // it. Captions bypass Label and stay English in every language.
    items.push_back(entry(QStringLiteral("Custom"), fixed("Layouts"), "palette_outlined", M::layouts,
                          {sub(key("menu.themeCustomization"), M::customizationTheme),
                           sub(key("menu.flatDesign"), M::flatLayout),
                           sub(key("menu.material3Design"), M::matarial3Layout),
                           sub(key("menu.lightTopNav"), M::lightTopNavLayout),
                           sub(key("menu.darkTopNav"), M::darkTopNavLayout),
                           sub(key("menu.lightSideNav"), M::lightSideNavLayout),
                           sub(key("menu.darkSideNav"), M::darkSideNavLayout),
                           sub(fixed("Reset Layout"), M::restLayout)}));
    // The same title also labels a child of the first entry, with ecommerceDashboard there and
    // ecommerce here; the id, not the title, tells the two apart.
    items.push_back(entry(QStringLiteral("App"), key("menu.ecommerce"), "shopping_cart_outlined", M::ecommerce,
                          {sub(key("common.product"), M::product), sub(key("menu.addProduct"), M::addProduct),
                           sub(key("menu.productDetails"), M::productDetails),
                           sub(key("common.customer"), M::customers)}));
    // The group has its own id, projectsApp, while plain projects belongs to a child. The invoice
    // group splits invoiceApp and invoice in the same way.
    items.push_back(entry({}, key("menu.project"), "work_outline", M::projectsApp,
                          {sub(fixed("Project GridView"), M::projectsGridView), sub(fixed("Karban Board"), M::projects)}));
    items.push_back(entry({}, key("menu.calendar"), "calendar_month_outlined", M::calendar));
    items.push_back(entry({}, fixed("File Manager"), "folder_outlined", M::fileManager));
    items.push_back(entry({}, key("menu.chat"), "message_outlined", M::chat));
    items.push_back(entry({}, key("menu.email"), "email_outlined", M::email));
    items.push_back(entry({}, key("menu.invoice"), "receipt_long_outlined", M::invoiceApp,
                          {sub(fixed("Invoice List"), M::invoice), sub(fixed("Invoice Details"), M::invoiceDetails),
                           sub(fixed("Create Invoice"), M::invoiceCreate)}));
    items.push_back(entry(QStringLiteral("Pages"), key("menu.authentication"), "key_outlined", M::auth,
                          {sub(key("menu.login"), M::login), sub(key("menu.register"), M::register_),
                           sub(key("menu.forgotPassword"), M::forgotPassword),
                           sub(fixed("Two Step Auth"), M::twoStepAuth)}));
    items.push_back(entry({}, key("menu.errorPages"), "error_outline_outlined", M::error,
                          {sub(key("menu.error404"), M::error404), sub(key("menu.error500"), M::error500),
                           sub(key("menu.maintenance"), M::maintenance), sub(key("menu.comingSoon"), M::comingSoon)}));
    items.push_back(entry({}, key("menu.extraPages"), "pages_outlined", M::extraPages,
                          {sub(key("menu.portfolio"), M::portfolio), sub(key("menu.faq"), M::faqs),
                           sub(key("menu.pricing"), M::pricing)}));
    items.push_back(entry(QStringLiteral("Components"), key("menu.widgets"), "widgets_outlined", M::widgets,
                          {sub(key("menu.buttons"), M::buttonsWidgets), sub(key("menu.toasts"), M::toastWidgets),
                           sub(key("menu.model"), M::modelWidgets), sub(key("menu.tabs"), M::tabsWidgets),
                           sub(key("menu.dialogs"), M::dialogWidgets), sub(key("menu.carousels"), M::carouselsWidgets),
                           sub(key("menu.others"), M::otherWidgets)}));
    items.push_back(entry({}, key("menu.forms"), "book_outlined", M::form,
                          {sub(key("menu.baseInputs"), M::baseInputForm),
                           sub(key("menu.formValidation"), M::validationForm),
                           sub(key("menu.fileDropzone"), M::fileUploadForm),
                           sub(key("menu.repeater"), M::repeaterForm), sub(key("menu.formWizard"), M::wizardForm),
                           sub(key("menu.formMask"), M::maskForm)}));
    items.push_back(entry({}, key("menu.tables"), "table_bar_outlined", M::table,
                          {sub(key("menu.basicTable"), M::basicTable), sub(key("menu.dataTable"), M::dataTable),
                           sub(key("menu.responsiveTable"), M::responsiveTable),
                           sub(key("menu.editableTable"), M::editableTable)}));
    items.push_back(entry({}, key("menu.charts"), "auto_graph_outlined", M::charts));
    return items;
}

} // namespace ostrivane
