// The coolant property set as a choice in the coolant group's title row:
// "specified" (the default) or "handbook", with a tooltip naming the sources.
#pragma once

#include <QComboBox>

#include "app/window/design_scale.h"
#include "coolants/property_set.h"

namespace orvanta {

class PropertySetChoice : public QComboBox {
    Q_OBJECT
public:
    // Placed at the right of the group's title, inside the group.
    PropertySetChoice(QWidget* group, const DesignScale& scale);

    PropertySet set() const;
    void setSet(PropertySet set);  // without a signal
};

}  // namespace orvanta
