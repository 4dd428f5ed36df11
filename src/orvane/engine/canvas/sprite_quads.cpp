/*
 * Builds the quads of a sprite over an area: whole, cut in nine by its border, or filled in part.
 * The same shares or cuts are applied to the area and to the sprite's texture coordinates, so a
 * partial fill uncovers the picture without moving or squeezing it. The functions add to the list
 * they are given and keep no state.
 */
#include "orvane/engine/canvas/sprite_quads.h"

#include <array>

namespace Orvane {
namespace {

Rect UvOf(const Sprite* sprite) {
    return sprite ? sprite->uv() : Rect{0, 0, 1, 1};
}

/// `part` runs from 0 to 1 across `whole`.
Vector2 PointOf(const Rect& whole, Vector2 part) {
    return whole.min() + whole.size() * part;
}

// Along one axis, the part from 0.25 to 0.5 of a whole from 10 to 30 runs from 15 to 20.
Rect PartOf(const Rect& whole, const Rect& part) {
    return Rect::FromCorners(PointOf(whole, part.min()), PointOf(whole, part.max()));
}

/// The four cuts across each axis, for a border of left, bottom, right and top.
std::array<Vector2, 4> Cuts(const Rect& whole, Vector4 border) {
    return {whole.min(), whole.min() + Vector2(border.x, border.y),
            whole.max() - Vector2(border.z, border.w), whole.max()};
}

/// Each quarter turn is one quad: the centre, its start, the corner and its end.
void AddSweep(Quads& quads, const Rect& area, const Rect& uv, PackedColor color, float direction,
              float amount) {
    const auto addCorner = [&](Vector2 part) {
        quads.push_back({{PointOf(area, part), 0}, PointOf(uv, part), color});
    };
    // Where the ray at this share of a full turn, counted from the top, meets the edge of the unit
    // square. Capping it at the amount ends the sweep there: for 0.3, the second quad has its last
    // two corners both at 0.3.
    const auto edgeAt = [&](float turns) {
        const float angle = glm::radians(360 * std::min(turns, amount));
        const Vector2 ray(std::sin(angle) * direction, std::cos(angle));
        // Dividing by the longer component stretches the ray to the edge: no turn gives (0.5, 1),
        // and an eighth clockwise gives the corner (1, 1).
        return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    // A quarter that would start right at the amount is left out, so 0.5 gives two quads and no
    // empty third.
    for (int quarter = 0; static_cast<float>(quarter) / 4 < amount; ++quarter) {
        addCorner({0.5f, 0.5f});
        for (int eighth = 0; eighth <= 2; ++eighth) {
            addCorner(edgeAt(static_cast<float>(2 * quarter + eighth) / 8));
        }
    }
}

}  // namespace

void AddSimpleSprite(Quads& quads, const Rect& area, const Sprite* sprite, PackedColor color) {
    AddQuad(quads, area, UvOf(sprite), color);
}

void AddSlicedSprite(Quads& quads, const Rect& area, const Sprite* sprite, PackedColor color) {
    if (!sprite) return AddSimpleSprite(quads, area, sprite, color);

    const auto border = sprite->border() / sprite->pixelsPerUnit();
    const Vector2 needed(border.x + border.z, border.y + border.w);
    // Each axis shrinks on its own: borders that need 40 in a width of 30 are scaled by 0.75 and
    // just meet. The lower limit avoids dividing by zero where there is no border.
    const auto fit = glm::min(area.size() / glm::max(needed, 1e-6f), 1.0f);
    const Vector2 textureSize = sprite->texture()->size();
    const auto cuts = Cuts(area, border * Vector4(fit, fit));
    // The border is not shrunk here, so a corner made smaller still shows its whole picture.
    const auto uvCuts = Cuts(sprite->uv(), sprite->border() / Vector4(textureSize, textureSize));

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Drops cells without width or height, such as those of a missing border or of a
            // middle squeezed out.
            if (cuts[x + 1].x <= cuts[x].x || cuts[y + 1].y <= cuts[y].y) continue;
            // Neighbours take their corners from the same cuts, so no seam can open between them.
            for (const auto& [column, row] :
                 {std::pair(x, y + 1), {x + 1, y + 1}, {x + 1, y}, {x, y}}) {
                quads.push_back(
                    {{cuts[column].x, cuts[row].y, 0}, {uvCuts[column].x, uvCuts[row].y}, color});
            }
        }
    }
}

void AddFilledSprite(Quads& quads, const Rect& area, const Sprite* sprite, PackedColor color,
                     FillMethod method, float amount) {
    // Also true for NaN, which std::min below would not reliably remove.
    if (!(amount > 0)) return;
    amount = std::min(amount, 1.0f);
    const auto uv = UvOf(sprite);
    const auto addPart = [&](const Rect& part) {
        AddQuad(quads, PartOf(area, part), PartOf(uv, part), color);
    };
    switch (method) {
        case FillMethod::FromLeft: return addPart({0, 0, amount, 1});
        // An amount of 0.25 covers the range from 0.75 to 1, in the area and in the sprite alike.
        case FillMethod::FromRight: return addPart({1 - amount, 0, amount, 1});
        case FillMethod::FromBottom: return addPart({0, 0, 1, amount});
        case FillMethod::FromTop: return addPart({0, 1 - amount, 1, amount});
        case FillMethod::Clockwise: return AddSweep(quads, area, uv, color, 1, amount);
        case FillMethod::CounterClockwise: return AddSweep(quads, area, uv, color, -1, amount);
    }
}

}  // namespace Orvane
