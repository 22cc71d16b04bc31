/*
 * Builds the long catalogue column and the page that hosts it. The ShowcaseMaterial constructor
 * creates the previews in one pass and pulls the section titles in turn from the static list in
 * sectionTitles(), so that list and the sequence of heading() calls have to stay in step.
 * headings() reads the titles back from the finished labels by object name. MaterialWidgetScreen
 * only creates a ShowcaseMaterial and hands it to the ShowcasePage frame, which scrolls it.
 */
#include "ui/screen/widget_showcase/material_widget_screen.h"

#include "ui/screen/widget_showcase/showcase_parts.h"
#include "ui/screen/widget_showcase/widget/app_bar_showcase.h"
#include "ui/screen/widget_showcase/widget/bottom_sheet_showcase.h"
#include "ui/screen/widget_showcase/widget/button_showcase.h"
#include "ui/screen/widget_showcase/widget/checkbox_showcase.h"
#include "ui/screen/widget_showcase/widget/chip_showcase.h"
#include "ui/screen/widget_showcase/widget/dialog_showcase.h"
#include "ui/screen/widget_showcase/widget/dropdown_showcase.h"
#include "ui/screen/widget_showcase/widget/fab_showcase.h"
#include "ui/screen/widget_showcase/widget/icon_button_showcase.h"
#include "ui/screen/widget_showcase/widget/list_tile_showcase.h"
#include "ui/screen/widget_showcase/widget/menu_showcase.h"
#include "ui/screen/widget_showcase/widget/message_showcase.h"
#include "ui/screen/widget_showcase/widget/navigation_showcase.h"
#include "ui/screen/widget_showcase/widget/progress_indicator_showcase.h"
#include "ui/screen/widget_showcase/widget/radio_showcase.h"
#include "ui/screen/widget_showcase/widget/search_bar_showcase.h"
#include "ui/screen/widget_showcase/widget/segmented_button_showcase.h"
#include "ui/screen/widget_showcase/widget/slider_showcase.h"
#include "ui/screen/widget_showcase/widget/surface_showcase.h"
#include "ui/screen/widget_showcase/widget/switch_showcase.h"
#include "ui/screen/widget_showcase/widget/text_field_showcase.h"
#include "ui/screen/widget_showcase/widget/toggle_buttons_showcase.h"
#include "ui/screen/widget_showcase/widget/tooltip_showcase.h"

#include <material/components/divider.h>

#include <QVBoxLayout>

namespace ostrivane {

// Titles are matched to sections by position alone: the fifth entry, "Icon", labels whatever the
// constructor adds after its fifth heading() call.
const QStringList& ShowcaseMaterial::sectionTitles()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList titles = {
        QStringLiteral("Material Buttons"),
        QStringLiteral("ToggleButtons and SegmentedButton"),
        QStringLiteral("FloatingActionButton and Chip"),
        QStringLiteral("Switch, Checkbox and Radio"),
        QStringLiteral("Icon"),
        QStringLiteral("IconButton"),
        QStringLiteral("CircleAvatar"),
        QStringLiteral("Tooltip"),
        QStringLiteral("ProgressIndicator"),
        QStringLiteral("Slider and RangeSlider"),
        QStringLiteral("TextField with InputDecorator"),
        QStringLiteral("PopupMenuButton and DropdownButtons"),
        QStringLiteral("Dropdown Menus and MenuBar"),
        QStringLiteral("AppBar and TabBar"),
        QStringLiteral("BottomAppBar and SearchBar"),
        QStringLiteral("Navigation Components"),
        QStringLiteral("Dialogs"),
        QStringLiteral("BottomSheet"),
        QStringLiteral("SnackBar and MaterialBanner"),
        QStringLiteral("Card"),
        QStringLiteral("Material"),
        QStringLiteral("All List Tiles"),
        QStringLiteral("Text"),
    };
    return titles;
}

ShowcaseMaterial::ShowcaseMaterial(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("showcaseMaterial"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    int section = 0;
    // Takes the next title and advances the counter. The first call reads index 0 and leaves
    // section at 1, so the extra gap starts with the second heading. There must be no more calls
    // than titles, since at() does not accept an index past the end.
    auto heading = [&] {
        // The 24 comes on top of the column's own spacing of 8, so 32 pixels separate a section
        // from the next heading.
        if (section > 0)
            column->addSpacing(24);
        column->addWidget(showcase::sectionHeading(sectionTitles().at(section++)));
    };
    // Adding to the column also makes the widget a child of this one, which then owns it; that is
    // why the previews can be created without a parent.
    auto add = [&](QWidget* w) { column->addWidget(w); };

    heading();
    // The element type is spelled out because the pointers have different types and a plain braced
    // list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{new ElevatedButtonShowcase, new FilledButtonShowcase,
                                                      new FilledButtonTonalShowcase, new OutlinedButtonShowcase,
                                                      new TextButtonShowcase})
        add(w);
    heading();
    add(new ToggleButtonsShowcase);
    add(new SegmentedButtonShowcase);
    heading();
    add(new FabShowcase);
    add(new ChipShowcase);
    heading();
    add(new SwitchShowcase);
    add(new CheckboxShowcase);
    add(new RadioShowcase);
    heading();
    add(new IconShowcase);
    heading();
    add(new IconButtonShowcase);
    add(new IconButtonVariantsShowcase);
    heading();
    add(new CircleAvatarShowcase);
    heading();
    add(new TooltipShowcase);
    heading();
    add(new ProgressIndicatorShowcase);
    heading();
    add(new SliderShowcase);
    // A divider stays inside its section and uses up no title; only heading() moves the counter.
    add(new material::Divider);
    add(new RangeSliderShowcase);
    heading();
    add(new TextFieldShowcase);
    heading();
    add(new PopupMenuButtonsShowcase(true));
    add(new DropdownButtonFormFieldShowcase(true));
    add(new DropDownButtonShowcase(true));
    heading();
    add(new DropDownMenuShowcase(true));
    add(new MenuAnchorShowcase(true));
    add(new MenuBarShowcase(true));
    heading();
    add(new AppBarShowcase);
    add(new TabBarForAppBarShowcase(true));
    add(new TabBarForBackgroundShowcase(true));
    heading();
    add(new BottomAppBarShowcase(true));
    add(new SearchBarShowcase(true));
    heading();
    add(new BottomNavigationBarShowcase(true));
    add(new NavigationBarShowcase(true));
    add(new NavigationRailShowcase(350, true));
    add(new NavigationDrawerShowcase(true));
    add(new DrawerShowcase(true));
    heading();
    add(new AlertDialogShowcase);
    add(new TimePickerDialogShowcase);
    add(new DatePickerDialogShowcase);
    heading();
    add(new BottomSheetShowcase);
    add(new BottomSheetModalShowcase);
    heading();
    add(new MaterialBannerSnackBarShowcase);
    heading();
    add(new CardShowcase(true));
    heading();
    add(new MaterialShowcase(true));
    heading();
    add(new ListTileShowcase);
    add(material::Divider::thinDivider());
    add(new SwitchListTileShowcase);
    add(material::Divider::thinDivider());
    add(new CheckboxListTileShowcase);
    add(material::Divider::thinDivider());
    add(new RadioListTileShowcase);
    add(new material::Divider);
    add(new ExpansionTileShowcase);
    add(new material::Divider);
    add(new ExpansionPanelListShowcase);
    heading();
    // Both cards hold a label with the same object name as the section headings, but one level
    // down, so headings() does not list them.
    add(showcase::textThemeCard(false));
    add(showcase::textThemeCard(true));
}

QStringList ShowcaseMaterial::headings() const
{
    QStringList out;
    // Only direct children count, which leaves out labels nested inside previews. Children are
    // kept in the order they were added, so the result follows the column from top to bottom.
    for (auto* label : findChildren<QLabel*>(QStringLiteral("showcaseHeading"), Qt::FindDirectChildrenOnly))
        out << label->text();
    return out;
}

MaterialWidgetScreen::MaterialWidgetScreen(QWidget* parent) : ShowcasePage(QStringLiteral("Material Widget"), parent)
{
    setObjectName(QStringLiteral("MaterialWidgetScreen"));
    // The base constructor has already built the list, so the content can be handed over here;
    // setContent() gives it a parent.
    m_catalogue = new ShowcaseMaterial;
    setContent(m_catalogue);
}

} // namespace ostrivane
