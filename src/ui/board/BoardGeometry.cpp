/*
 * Fits square cells into the picture by the tighter of its two directions; a board without columns
 * or rows yields all zeros.
 */
#include "ui/board/BoardGeometry.h"

TBoardGeometry TBoardGeometry::For(std::int32_t cols, std::int32_t rows, TPoint picture)
{
    TBoardGeometry geometry;
    if (cols <= 0 || rows <= 0)
        return geometry;
    geometry.Cols = cols;
    geometry.Rows = rows;
    geometry.CellSize = picture.X / cols;
    if (picture.Y / rows < geometry.CellSize)
        geometry.CellSize = picture.Y / rows;
    geometry.HalfCell = geometry.CellSize / 2;
    return geometry;
}
