#!/usr/bin/env python3
"""Writes bilder.fods: a set of three questions whose first two rows each hold a picture anchored
to the cell of column "Bild" (as Calc does with Insert > Image, Anchor > To Cell), the pictures'
words in "Bildtext". The pictures are made here, byte by byte, so the file needs nothing else."""
import base64, struct, zlib, sys

def png(width, height, top, bottom):
    rows = b''
    for y in range(height):
        colour = top if y < height // 2 else bottom
        rows += b'\x00' + bytes(colour) * width
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')

def text(t):
    return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % t

def number(n):
    return '<table:table-cell office:value-type="float" office:value="%d"><text:p>%d</text:p></table:table-cell>' % (n, n)

def picture(name, data, row):
    return ('<table:table-cell><draw:frame draw:z-index="0" draw:name="%s" svg:width="2cm" svg:height="1.5cm" '
            'svg:x="0.1cm" svg:y="0.1cm" table:end-cell-address="Fragen.G%d" table:end-x="2.1cm" table:end-y="0.45cm">'
            '<draw:image><office:binary-data>%s</office:binary-data><text:p/></draw:image></draw:frame></table:table-cell>'
            % (name, row, base64.b64encode(data).decode()))

NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
      'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
      'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
      'xmlns:xlink="http://www.w3.org/1999/xlink" '
      'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"')

header = ''.join(text(t) for t in ['Runde', 'Kategorie', 'Frage', 'Richtig', 'Falsch 1', 'Falsch 2', 'Falsch 3', 'Bild', 'Bildtext'])
peru = png(60, 40, (0xD9, 0x10, 0x23), (0xFF, 0xFF, 0xFF))
leaf = png(48, 48, (0x2E, 0x8B, 0x57), (0x6B, 0x8E, 0x23))
rows = [
    number(1) + text('Flaggen') + text('Welches Land hat diese Flagge?') + text('Peru') + text('Chile') + text('Kanada')
    + text('Japan') + picture('Flagge', peru, 2) + text('Eine Flagge mit rotem und weißem Feld'),
    number(5) + text('') + text('Von welchem Baum ist dieses Blatt?') + text('Eiche') + text('Buche') + text('Ahorn')
    + text('Linde') + picture('Blatt', leaf, 3) + text('Ein grünes Blatt mit gewelltem Rand'),
    number(9) + text('') + text('Welcher Fluss fließt durch Wien?') + text('Donau') + text('Rhein') + text('Elbe') + text('Main'),
]
body = ''.join('<table:table-row>%s</table:table-row>' % r for r in [header] + rows)
sys.stdout.write('<?xml version="1.0" encoding="UTF-8"?>\n<office:document %s office:version="1.2" '
                 'office:mimetype="application/vnd.oasis.opendocument.spreadsheet"><office:body><office:spreadsheet>'
                 '<table:table table:name="Fragen">%s</table:table></office:spreadsheet></office:body></office:document>\n'
                 % (NS, body))
