#pragma once

#include "EditorTab.h"
#include "document/ShapeBoxes.h"

namespace quillaby {

class ColourLabel;

// The Shapes tab: V, H, width and height, the four shape choices, border
// width and rounding, the two colours, layer and Hide.
class ShapeTab : public EditorTab
{
    Q_OBJECT

public:
    explicit ShapeTab(EditorContext &context);
    ~ShapeTab() override;

    void applyDefaults(const EditorDefaults &defaults) override;

protected:
    void showEntity(int slot) override;
    void prepareNewEntity() override;
    std::optional<QString> refusal() const override;
    EntityRecord recordToStore() override;

private:
    ShapeBoxes boxes() const;
    ShapeBoxes stored() const;

    QLineEdit *m_v;
    QLineEdit *m_h;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QComboBox *m_type;
    QComboBox *m_drawMode;
    QComboBox *m_borderStyle;
    QComboBox *m_fillStyle;
    QLineEdit *m_borderWidth;
    QLineEdit *m_borderRounding;
    ColourLabel *m_borderColor;
    ColourLabel *m_fillColor;
    QButtonGroup *m_layer = nullptr;
    QCheckBox *m_hide;
};

} // namespace quillaby
