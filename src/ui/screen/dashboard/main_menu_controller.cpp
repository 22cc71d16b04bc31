/*
 * Turns a menu choice into an action in two steps: a stateless table maps the member to an action
 * and, for navigation, a route name, then the controller runs that action on the router or the
 * theme controller. Layout presets go through a second switch on the same member, because the
 * table only marks them as presets. A reset is the one choice that finishes in a callback,
 * possibly after the controller has been destroyed. The process-wide confirmation hook has to be
 * installed before a reset is chosen, unless the controller has its own.
 */
#include "ui/screen/dashboard/main_menu_controller.h"

#include "app/theme/theme_controller.h"
#include "core/service_locator.h"
#include "router/app_router.h"

#include <QDebug>
#include <QWidget>

namespace ostrivane {
namespace {

// Returns a reference to the one process-wide hook, so assigning to the result replaces it. As a
// function-local static it is constructed on first use, whatever the initialisation order of other
// files, and it stays empty until something is installed.
MainMenuController::ResetConfirmation& defaultConfirmation()
{
    static MainMenuController::ResetConfirmation hook;
    return hook;
}

// The helpers keep only the pointer, so a route name must have static lifetime.
constexpr MainMenuDestination popAndPush(const char* route) { return {MainMenuAction::popAndPush, route}; }
constexpr MainMenuDestination push(const char* route) { return {MainMenuAction::push, route}; }
constexpr MainMenuDestination nothing() { return {MainMenuAction::nothing, nullptr}; }
constexpr MainMenuDestination preset() { return {MainMenuAction::layoutPreset, nullptr}; }

} // namespace

MainMenuDestination destinationOf(MainMenuType member)
{
    using M = MainMenuType;
    // There is no default label, so a compiler that checks enum switches can report a new member
    // that lacks a case.
    switch (member) {
    case M::ecommerceDashboard: return popAndPush(EcommerceDashboardRoute::kName);
    case M::crmDashboard: return nothing();
    case M::jobDashboard: return popAndPush(JobDashboardRoute::kName);
    case M::projectDashboard: return popAndPush(ProjectDashboardRoute::kName);
    case M::analyticsDashboard: return nothing();
    case M::cryptoDashboard: return popAndPush(CryptoDashboardRoute::kName);
    case M::salesDashboard: return popAndPush(SalesDashboardRoute::kName);
    case M::product: return popAndPush(ProductRoute::kName);
    case M::addProduct: return popAndPush(AddProductRoute::kName);
    case M::productDetails: return popAndPush(ProductDetailsRoute::kName);
    case M::customers: return popAndPush(CustomerRoute::kName);
    case M::projects: return popAndPush(ProjectRoute::kName);
    case M::calendar: return popAndPush(CalanderRoute::kName);
    case M::chat: return popAndPush(ChatRoute::kName);
    case M::email: return popAndPush(EmailRoute::kName);
    case M::login: return push(LoginRoute::kName);
    case M::register_: return push(RegisterRoute::kName);
    case M::forgotPassword: return push(ForgetPasswordRoute::kName);
    case M::twoStepAuth: return push(TwoStepRoute::kName);
    case M::buttonsWidgets: return popAndPush(ButtonsRoute::kName);
    case M::toastWidgets: return popAndPush(ToasrWidgetRoute::kName);
    case M::modelWidgets: return popAndPush(ModelWidgetRoute::kName);
    case M::tabsWidgets: return popAndPush(TabWidgetRoute::kName);
    case M::otherWidgets: return popAndPush(OtherWidgetRoute::kName);
    case M::dialogWidgets: return popAndPush(DialogWidgetRoute::kName);
    case M::carouselsWidgets: return popAndPush(CarouselsWidgetRoute::kName);
    case M::baseInputForm: return popAndPush(BaseFormRoute::kName);
    case M::repeaterForm: return popAndPush(NestedFormRoute::kName);
    case M::fileUploadForm: return popAndPush(FileDropzoneRoute::kName);
    case M::wizardForm: return popAndPush(WizardFormRoute::kName);
    case M::maskForm: return popAndPush(FormMaskRoute::kName);
    case M::validationForm: return popAndPush(ValidationFormRoute::kName);
    case M::error404: return push(Error404Route::kName);
    case M::error500: return push(Error500Route::kName);
    case M::maintenance: return push(MaintenanceRoute::kName);
    case M::comingSoon: return push(ComingSoonRoute::kName);
    case M::extraPages: return nothing();
    case M::faqs: return popAndPush(FaqRoute::kName);
    case M::pricing: return popAndPush(PricingRoute::kName);
    case M::timeline: return nothing();
    case M::table: return nothing();
    case M::graph: return nothing();
    case M::materialWidget: return popAndPush(MaterialWidgetRoute::kName);
    case M::dashboard: return nothing();
    case M::ecommerce: return nothing();
    case M::auth: return nothing();
    case M::widgets: return nothing();
    case M::form: return nothing();
    case M::error: return nothing();
    case M::portfolio: return push(PortfolioRoute::kName);
    case M::basicTable: return popAndPush(BasicTableRoute::kName);
    case M::dataTable: return popAndPush(DataTableRoute::kName);
    case M::responsiveTable: return popAndPush(ResponsiveTableRoute::kName);
    case M::editableTable: return popAndPush(EditableTableRoute::kName);
    case M::invoice: return popAndPush(InvoiceRoute::kName);
    case M::charts: return popAndPush(ChartsRoute::kName);
    case M::fileManager: return popAndPush(FileManagerRoute::kName);
    case M::projectsGridView: return popAndPush(ProjectGridViewRoute::kName);
    case M::projectsApp: return nothing();
    case M::invoiceDetails: return popAndPush(InvoiceDetailsRoute::kName);
    case M::invoiceApp: return nothing();
    case M::invoiceCreate: return popAndPush(CreateInvoiceRoute::kName);
    case M::landling: return popAndPush(LandingRoute::kName);
    case M::layouts: return nothing();
    // The six presets share one result, which does not say which preset was meant; applyPreset()
    // switches on the member again. A new preset therefore needs a case in both places.
    case M::flatLayout:
    case M::matarial3Layout:
    case M::darkTopNavLayout:
    case M::lightTopNavLayout:
    case M::darkSideNavLayout:
    case M::lightSideNavLayout: return preset();
    case M::customizationTheme: return popAndPush(SettingRoute::kName);
    case M::restLayout: return {MainMenuAction::resetSettings, nullptr};
    }
    // Reached only by a value without a case above; it then acts like a member that opens nothing.
    return nothing();
}

MainMenuController::MainMenuController(QObject* parent)
    : MainMenuController(serviceLocator().get<AppRouter>(), serviceLocator().get<ThemeController>(), parent)
{
}

// Both objects are held by reference and not owned, so they must outlive the controller.
MainMenuController::MainMenuController(AppRouter& router, ThemeController& theme, QObject* parent)
    : QObject(parent), m_router(router), m_theme(theme)
{
}

// The hook is looked up when the question is asked, so controllers that already exist use the new
// one too, except those with a hook of their own.
void MainMenuController::setDefaultResetConfirmation(ResetConfirmation confirmation)
{
    defaultConfirmation() = std::move(confirmation);
}

void MainMenuController::select(MainMenuType member, QWidget* context)
{
    // Recorded before anything runs, and for members without an action too: choosing crmDashboard
    // opens no page, yet last() returns it when changed is emitted.
    m_last = member;
    const MainMenuDestination destination = destinationOf(member);
    switch (destination.action) {
    case MainMenuAction::popAndPush:
        m_router.popAndPush(routing::Route(QString::fromLatin1(destination.route)));
        break;
    case MainMenuAction::push:
        m_router.push(routing::Route(QString::fromLatin1(destination.route)));
        break;
    case MainMenuAction::layoutPreset:
        applyPreset(member);
        break;
    case MainMenuAction::resetSettings:
        askToReset(context);
        return;  // notifies once the question is answered
    case MainMenuAction::nothing:
        break;
    }
    emit changed();
}

// Presets build on one another, since a setting that a preset does not name keeps its value. After
// flatLayout and then darkTopNavLayout, both surface modes are still level while the light app bar
// has gone from surface to primary.
void MainMenuController::applyPreset(MainMenuType member)
{
    using scheme::QuilloAppBarStyle;
    using scheme::QuilloSchemeColor;
    using scheme::QuilloSurfaceMode;
    // The presets change only these settings; the dark theme's app bar is never touched.
    switch (member) {
    case MainMenuType::flatLayout:
        m_theme.setSurfaceModeLight(QuilloSurfaceMode::level);
        m_theme.setSurfaceModeDark(QuilloSurfaceMode::level);
        m_theme.setAppBarStyleLight(QuilloAppBarStyle::surface);
        break;
    case MainMenuType::matarial3Layout:
        m_theme.setSurfaceModeLight(QuilloSurfaceMode::highBackgroundLowScaffold);
        m_theme.setSurfaceModeDark(QuilloSurfaceMode::highBackgroundLowScaffold);
        m_theme.setAppBarStyleLight(QuilloAppBarStyle::material);
        break;
    case MainMenuType::darkTopNavLayout:
        m_theme.setAppBarStyleLight(QuilloAppBarStyle::primary);
        break;
    case MainMenuType::lightTopNavLayout:
        m_theme.setAppBarStyleLight(QuilloAppBarStyle::material);
        break;
    case MainMenuType::darkSideNavLayout:
        m_theme.setDrawerBackgroundSchemeColor(QuilloSchemeColor::primary);
        break;
    case MainMenuType::lightSideNavLayout:
        m_theme.setDrawerBackgroundSchemeColor(QuilloSchemeColor::surface);
        break;
    default:
        break;
    }
}

void MainMenuController::askToReset(QWidget* context)
{
    // The controller's own hook wins over the process-wide one. Both operands are lvalues of the
    // same type, so the reference binds to the stored hook without a copy.
    const ResetConfirmation& ask = m_confirmation ? m_confirmation : defaultConfirmation();
    // Calling an empty std::function would throw, so this case ends here; changed is still emitted
    // because select() has left that to this method.
    if (!ask) {
        qWarning("MainMenuController: no reset confirmation is installed; nothing is reset");
        emit changed();
        return;
    }
    // The answer may come after this controller is gone (the shell makes a new one at each
    // rebuild); the reset acts on the registry's controller all the same.
    QPointer<MainMenuController> self(this);
    // Captured separately so that the callback never goes through this. Unlike self it has no
    // guard: the theme controller must outlive a pending question.
    ThemeController* theme = &m_theme;
    // A std::function can be copied, so the flag is shared by all copies of the callback. If a
    // dialog calls answer(true) and then answer({}) on closing, the second call is ignored.
    auto answered = std::make_shared<bool>(false);
    ask(context, [self, theme, answered](std::optional<bool> answer) {
        if (*answered)
            return;
        *answered = true;
        // A dismissed dialog gives an empty optional, which counts as false: nothing is reset, but
        // changed still follows.
        if (answer.value_or(false))
            theme->resetAllToDefaults();
        // Tested after the reset, so a controller destroyed at any point up to here is skipped,
        // and listeners of a live one see the settings already reset.
        if (self)
            emit self->changed();
    });
}

} // namespace ostrivane
