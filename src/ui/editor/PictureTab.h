#pragma once

#include "EditorTab.h"
#include "document/PictureBoxes.h"

namespace quillaby {

class ClickableLabel;
class ColourLabel;

// The Pictures tab: V, H, H2, stretch, the file, the crop area and the
// transparent colour that the picture tools set, invert and flip, layer, Hide.
class PictureTab : public EditorTab
{
    Q_OBJECT

public:
    explicit PictureTab(EditorContext &context);
    ~PictureTab() override;

    void applyDefaults(const EditorDefaults &defaults) override;

    // The crop area of the picture being edited.
    CropArea cropArea() const { return m_cropArea; }
    // The crop tool's result: shown in the cropping label; the tab edits.
    void setCropArea(const CropArea &area);
    // The transparent colour the label shows; none for " X".
    std::optional<Colour> transparentColour() const;
    // The transparent-colour tool's result; the tab edits.
    void setTransparentColour(std::optional<Colour> colour);

protected:
    void showEntity(int slot) override;
    void prepareNewEntity() override;
    std::optional<QString> refusal() const override;
    EntityRecord recordToStore() override;

private:
    PictureBoxes boxes() const;
    PictureBoxes stored() const;
    int flagTicks() const;
    void showCropArea(const CropArea &area);
    void showTransparentColour(std::optional<Colour> colour);
    void browse();

    QLineEdit *m_v;
    QLineEdit *m_h;
    QLineEdit *m_h2;
    QLineEdit *m_stretch;
    QLineEdit *m_filename;
    ClickableLabel *m_crop;
    ColourLabel *m_transparency;
    QCheckBox *m_invert;
    QCheckBox *m_flip;
    QButtonGroup *m_layer = nullptr;
    QCheckBox *m_hide;
    CropArea m_cropArea;
};

} // namespace quillaby
