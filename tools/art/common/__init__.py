"""The foundation every art generator draws with: palette and colour maths, geometry, the SVG
writer and the output folder."""
