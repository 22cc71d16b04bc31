#pragma once

// The route table, declared once. Everything else (route classes, page builders, paths) is
// generated from these two lists.
//
// X(Name, path, initial): the route class is NameRoute, its page NameScreen. `path` is a string
// literal, or nullptr to derive it from the route name ("TwoStepRoute" gives
// "/two-step-route"). Names are spelt as the pages are, misspellings included.

#define OSTRIVANE_TOP_LEVEL_ROUTES(X)                                                          \
    X(Splash, "/splashScreen", true)                                                          \
    X(Landing, "/landing", false)                                                             \
    X(Portfolio, "/portfolio", false)                                                         \
    X(Login, "/login", false)                                                                 \
    X(Register, "/register", false)                                                           \
    X(TwoStep, nullptr, false)                                                                \
    X(Error404, "/error_404", false)                                                          \
    X(Error500, "/error_500", false)                                                          \
    X(Maintenance, nullptr, false)                                                            \
    X(ComingSoon, nullptr, false)                                                             \
    X(ForgetPassword, nullptr, false)                                                         \
    X(Dashboard, "/dashboard", false)

// The children of DashboardRoute, shown inside the dashboard shell. The crypto dashboard has
// the empty path: it is what "/dashboard" shows.
#define OSTRIVANE_DASHBOARD_ROUTES(X)                                                          \
    X(CryptoDashboard, "", false)                                                             \
    X(EcommerceDashboard, nullptr, false)                                                     \
    X(JobDashboard, nullptr, false)                                                           \
    X(ProjectDashboard, nullptr, false)                                                       \
    X(SalesDashboard, nullptr, false)                                                         \
    X(Product, nullptr, false)                                                                \
    X(AddProduct, nullptr, false)                                                             \
    X(ProductDetails, nullptr, false)                                                         \
    X(Customer, nullptr, false)                                                               \
    X(Project, nullptr, false)                                                                \
    X(Calander, nullptr, false)                                                               \
    X(Chat, nullptr, false)                                                                   \
    X(Email, nullptr, false)                                                                  \
    X(Buttons, nullptr, false)                                                                \
    X(ToasrWidget, nullptr, false)                                                            \
    X(ModelWidget, nullptr, false)                                                            \
    X(TabWidget, nullptr, false)                                                              \
    X(OtherWidget, nullptr, false)                                                            \
    X(CarouselsWidget, nullptr, false)                                                        \
    X(BaseForm, nullptr, false)                                                               \
    X(ValidationForm, nullptr, false)                                                         \
    X(FileDropzone, nullptr, false)                                                           \
    X(NestedForm, nullptr, false)                                                             \
    X(WizardForm, nullptr, false)                                                             \
    X(FormMask, nullptr, false)                                                               \
    X(DialogWidget, nullptr, false)                                                           \
    X(Faq, nullptr, false)                                                                    \
    X(Pricing, nullptr, false)                                                                \
    X(Invoice, nullptr, false)                                                                \
    X(MaterialWidget, nullptr, false)                                                         \
    X(BasicTable, nullptr, false)                                                             \
    X(DataTable, nullptr, false)                                                              \
    X(ResponsiveTable, nullptr, false)                                                        \
    X(EditableTable, nullptr, false)                                                          \
    X(Charts, nullptr, false)                                                                 \
    X(Setting, nullptr, false)                                                                \
    X(FileManager, nullptr, false)                                                            \
    X(ProjectGridView, nullptr, false)                                                        \
    X(InvoiceDetails, nullptr, false)                                                         \
    X(CreateInvoice, nullptr, false)
