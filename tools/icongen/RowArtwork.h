#pragma once

class QPainter;

// The coloured icons of the list rows, each painted on the ArtworkStyle grid.
namespace RowArtwork {

void folder(QPainter &painter);
void folderUp(QPainter &painter); // a folder with an arrow pointing up and out
void key(QPainter &painter);
void spinner(QPainter &painter); // a still picture of a busy ring
void ruby(QPainter &painter);

} // namespace RowArtwork
