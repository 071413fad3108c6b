#pragma once

#include "Composer.h"
#include "ModelLayers.h"
#include "OutputPage.h"
#include "PictureCache.h"
#include "TextFonts.h"
#include "model/CreditsModel.h"

#include <QImage>
#include <map>
#include <optional>

namespace quillaby {

// Composes the model's page at an output's own resolution (OutputPage), in
// horizontal tiles made when a frame first needs them. A whole model at 4K
// would take gigabytes; a few tiles around the current frame take a few tens
// of megabytes.
//
// Each tile draws every entity that reaches into its rows, in the layer and
// list order of the model image, clipped to the tile, so that tiles join
// without seams: the rows of any frame are the same whatever the tile size.
// The layout is the model image's (line breaks, positions, picture sizes);
// text is drawn from unhinted outlines, shapes and pictures at the device's
// pixels (see the painters).
class TiledComposer
{
public:
    static constexpr int defaultTileRows = 512;

    // Takes the model as it is now (a copy, so that every tile shows the same
    // model whatever happens to the caller's later) and measures it.
    TiledComposer(const CreditsModel &model, const OutputPage &page, ModelBackground background,
                  int tileRows = defaultTileRows);

    // The tiles show the view's page guides in the colour (PageGuides.h), under
    // the entities as the model image has them; tiles made before are made again.
    void showPageGuides(Colour colour);

    const OutputPage &page() const { return m_page; }
    int modelHeight() const { return m_extent.height; }
    // Rows of the whole composition; rows outside it are bare background.
    int height() const { return m_height; }

    // Fills target (page width wide) with the composition's rows from top
    // down; its rows outside the composition get the background (transparent
    // for a transparent composition).
    void copyRows(int top, QImage &target);

    // The tile with the composition rows from index × tileRows on.
    const QImage &tile(int index);

private:
    QImage composeTile(int index);
    void forgetFarTiles(int index);

    CreditsModel m_model;
    OutputPage m_page;
    bool m_transparent;
    Colour m_background;
    int m_tileRows;
    // Tiles kept: as many as a frame reaches into (six of 512 rows for 2160
    // rows), and one more; the ones farthest from the tile asked for go first.
    int m_keptTiles;
    EntityOrder m_order;
    FontCache m_fonts;
    TextModeStyles m_styles;
    PictureCache m_pictures;
    Extent m_extent;
    int m_height = 1;
    std::optional<Colour> m_pageGuides;
    std::map<int, QImage> m_tiles;
};

} // namespace quillaby
