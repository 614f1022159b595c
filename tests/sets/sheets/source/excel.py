#!/usr/bin/env python3
# Writes ../excel.xlsx once: the set of quiz.csv as Excel stores it (Office Open XML as the
# standard lays it out): shared texts, one of them in formatted runs with a bold word and a
# phonetic hint, an inline text, formula cells with their stored results, a line break stored as
# Excel's "_x000D_" escape, a hidden row, rows that skip numbers, the sheet named by an absolute
# target. Run: python3 excel.py
import zipfile

MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
PKG = 'http://schemas.openxmlformats.org/package/2006/relationships'

shared = ['Runde', 'Kategorie', 'Frage', 'Richtig', 'Falsch 1', 'Falsch 2', 'Falsch 3', 'Hauptstädte',
          None, 'Marseille', 'Nizza', 'Welcher Fluss_x000D_\nfließt durch Wien?', 'Donau', 'Rhein', 'Elbe',
          'Main', '20', 'Musik', 'Wer schrieb „Die  Zauberflöte“?', 'Mozart', 'Bach', 'Händel', 'Haydn', 'Tiere',
          'Welches Tier ist das größte?', 'Blauwal', 'Elefant', 'Giraffe', 'Nashorn']
rich = ('<r><t xml:space="preserve">Wie heißt die </t></r><r><rPr><b/><sz val="11"/></rPr><t>Hauptstadt</t></r>'
        '<r><t xml:space="preserve"> von Frankreich?</t></r><rPh sb="0" eb="1"><t>ハ</t></rPh>')
sst = ''.join('<si>%s</si>' % (rich if s is None else '<t xml:space="preserve">%s</t>' % s) for s in shared)

def row(r, cells, hidden=False):
    return '<row r="%d"%s>%s</row>' % (r, ' hidden="1"' if hidden else '', ''.join(cells))

def s(ref, i): return '<c r="%s" t="s"><v>%d</v></c>' % (ref, i)

sheet = ''.join([
    row(1, [s(c + '1', i) for i, c in enumerate('ABCDEFG')]),
    row(2, ['<c r="A2"><v>1</v></c>', s('B2', 7), s('C2', 8), '<c r="D2" t="inlineStr"><is><t>Paris</t></is></c>',
            '<c r="E2" t="str"><f>"Ly"&amp;"on"</f><v>Lyon</v></c>', s('F2', 9), s('G2', 10)]),
    row(4, ['<c r="A4"><f>4+5</f><v>9</v></c>', s('C4', 11), s('D4', 12), s('E4', 13), s('F4', 14), s('G4', 15)]),
    row(5, [s('A5', 16), s('B5', 17), s('C5', 18), s('D5', 19), s('E5', 20), s('F5', 21), s('G5', 22)], hidden=True),
    row(8, ['<c r="A8" s="1"><v>3</v></c>', s('B8', 23), s('C8', 24), s('D8', 25), s('E8', 26), s('F8', 27),
            s('G8', 28)]),
])

parts = {
    '[Content_Types].xml': '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
        '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
        '</Types>',
    '_rels/.rels': '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="%s">'
        '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % (PKG, REL),
    'xl/workbook.xml': '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook xmlns="%s" xmlns:r="%s">'
        '<sheets><sheet name="Fragen" sheetId="1" r:id="rId3"/></sheets></workbook>' % (MAIN, REL),
    'xl/_rels/workbook.xml.rels': '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="%s">'
        '<Relationship Id="rId1" Type="%s/styles" Target="styles.xml"/>'
        '<Relationship Id="rId2" Type="%s/sharedStrings" Target="sharedStrings.xml"/>'
        '<Relationship Id="rId3" Type="%s/worksheet" Target="/xl/worksheets/sheet1.xml"/>'
        '</Relationships>' % (PKG, REL, REL, REL),
    'xl/styles.xml': '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><styleSheet xmlns="%s">'
        '<numFmts count="1"><numFmt numFmtId="164" formatCode="0.00"/></numFmts>'
        '<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
        '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>'
        '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
        '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
        '<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
        '<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>'
        '</styleSheet>' % MAIN,
    'xl/sharedStrings.xml': '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<sst xmlns="%s" count="%d" uniqueCount="%d">%s</sst>' % (MAIN, len(shared), len(shared), sst),
    'xl/worksheets/sheet1.xml': '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<worksheet xmlns="%s" xmlns:r="%s"><dimension ref="A1:G8"/><sheetData>%s</sheetData></worksheet>' % (MAIN, REL, sheet),
}

with zipfile.ZipFile('../excel.xlsx', 'w', zipfile.ZIP_DEFLATED) as z:
    for name, text in parts.items():
        z.writestr(name, text.encode('utf-8'))
