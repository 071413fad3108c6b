#!/usr/bin/python3
"""Writes the workbook fixtures of the import tests into tests/import/fixtures.

The files are committed beside this script; run it again after changing it:

    apt-get install python3-openpyxl python3-odf
    tests/import/make-spreadsheet-fixtures.py

crew.xlsx and crew.ods hold the crew list of crew.csv (which is written too) on
their first sheet "Crew", as a spreadsheet shows it: a heading merged down over
its rows, an empty row, a formula with a text result, a name in rich text, a
date, a number with thousands and decimals and a formula with a number result.
Their second sheet "Cast" holds another list. openpyxl stores no formula results
and no rich text, so the script adds them to the XML as a spreadsheet program
saves them. The damaged and protected files are made by hand.
"""

import io
import os
import re
import struct
import zipfile
from datetime import date

from odf.opendocument import OpenDocumentSpreadsheet
from odf.style import Style, TextProperties
from odf.table import CoveredTableCell, Table, TableCell, TableRow
from odf.text import P, Span
from openpyxl import Workbook

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")

CSV = """Department,Role,Name
CREW,Director,Jane Doe
,Director of Photography,John Smith
,Editor,Morag Ellison
,,
,Catering,Ravi Okonkwo-Hale
MUSIC,Composer,Ann One; Bob Two
,Recorded,2024-03-31
,Takes,"1,234.50"
,Scenes,42
"""

CAST = [["Role", "Name"], ["Keeper of the Light", "Morag Ellison"], ["The Gulls", "Themselves"]]


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(data)


def rezip(data, change, added=lambda: {}):
    """The zip archive with change(name, text) applied to each of its XML parts,
    and the parts that added() gives (name: text) once they are done."""
    source = zipfile.ZipFile(io.BytesIO(data))
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as target:
        for info in source.infolist():
            part = source.read(info.filename)
            if info.filename.endswith(".xml") or info.filename.endswith(".rels"):
                part = change(info.filename, part.decode("utf-8")).encode("utf-8")
            target.writestr(info, part)
        for name, text in added().items():
            target.writestr(name, text)
    return out.getvalue()


def xlsx():
    book = Workbook()
    crew = book.active
    crew.title = "Crew"
    rows = [
        ["Department", "Role", "Name"],
        ["CREW", "Director", "Jane Doe"],
        [None, "Director of Photography", "John Smith"],
        [None, "Editor", '=CONCATENATE("Morag"," ","Ellison")'],
        [None, None, None],
        [None, "Catering", "Ravi Okonkwo-Hale"],
        ["MUSIC", "Composer", "Ann One; Bob Two"],
        [None, "Recorded", date(2024, 3, 31)],
        [None, "Takes", 1234.5],
        [None, "Scenes", "=40+2"],
    ]
    for row in rows:
        crew.append(row)
    crew.merge_cells("A2:A4")
    crew.merge_cells("A7:A10")
    crew["C8"].number_format = "yyyy-mm-dd"
    crew["C9"].number_format = "#,##0.00"
    cast = book.create_sheet("Cast")
    for row in CAST:
        cast.append(row)
    data = io.BytesIO()
    book.save(data)

    # openpyxl writes every text into its cell ("inline"); spreadsheet programs keep the texts of
    # a workbook in one table of shared strings. The crew sheet is made so, the cast sheet stays inline.
    shared = []

    def share(match):
        shared.append(match.group(2))
        return '<c r="%s" t="s"><v>%d</v></c>' % (match.group(1), len(shared) - 1)

    def change(name, text):
        if name == "[Content_Types].xml":
            text = text.replace("</Types>", '<Override PartName="/xl/sharedStrings.xml" ContentType="application/'
                                "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></Types>")
        if name == "xl/_rels/workbook.xml.rels":
            text = text.replace("</Relationships>", '<Relationship Id="rIdStrings" Type="http://schemas.'
                                "openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                                'Target="sharedStrings.xml"/></Relationships>')
        if name == "xl/worksheets/sheet1.xml":
            text = re.sub(r'<c r="([A-Z]+[0-9]+)" t="inlineStr"><is><t>([^<]*)</t></is></c>', share, text)
            # The stored results of the formulas, as a spreadsheet program saves them.
            text = re.sub(r'<c r="C4"([^>]*)><f>(.*?)</f><v\s*/>', r'<c r="C4"\1 t="str"><f>\2</f><v>Morag Ellison</v>', text)
            text = re.sub(r'<c r="C4"([^>]*)><f>(.*?)</f><v></v>', r'<c r="C4"\1 t="str"><f>\2</f><v>Morag Ellison</v>', text)
            text = re.sub(r'<c r="C10"([^>]*)><f>(.*?)</f><v\s*/>', r'<c r="C10"\1><f>\2</f><v>42</v>', text)
            text = re.sub(r'<c r="C10"([^>]*)><f>(.*?)</f><v></v>', r'<c r="C10"\1><f>\2</f><v>42</v>', text)
            assert "Morag Ellison" in text and "<v>42</v>" in text, text
        return text

    def shared_strings(texts):
        # A name in rich text: runs of their own, one of them bold.
        rich = ('<si><r><t xml:space="preserve">Ravi </t></r><r><rPr><b/></rPr><t>Okonkwo</t></r>'
                "<r><t>-Hale</t></r></si>")
        items = [rich if text == "Ravi Okonkwo-Hale" else "<si><t>%s</t></si>" % text for text in texts]
        return ('<?xml version="1.0" encoding="UTF-8"?>\n<sst xmlns="http://schemas.openxmlformats.org/'
                'spreadsheetml/2006/main" count="%d" uniqueCount="%d">%s</sst>' % (len(items), len(items), "".join(items)))

    return rezip(data.getvalue(), change, lambda: {"xl/sharedStrings.xml": shared_strings(shared)})


def ods():
    document = OpenDocumentSpreadsheet()
    bold = Style(name="bold", family="text")
    bold.addElement(TextProperties(fontweight="bold"))
    document.automaticstyles.addElement(bold)

    def cell(text, **attributes):
        element = TableCell(valuetype=attributes.pop("valuetype", "string"), **attributes)
        if text is not None:
            element.addElement(P(text=text))
        return element

    crew = Table(name="Crew")
    rows = [
        [cell("Department"), cell("Role"), cell("Name")],
        [cell("CREW", numberrowsspanned=3), cell("Director"), cell("Jane Doe")],
        [CoveredTableCell(), cell("Director of Photography"), cell("John Smith")],
        [CoveredTableCell(), cell("Editor"),
         cell("Morag Ellison", formula='of:=CONCATENATE("Morag";" ";"Ellison")', stringvalue="Morag Ellison")],
        [],
        [TableCell(), cell("Catering"), None],
        [cell("MUSIC", numberrowsspanned=4), cell("Composer"), cell("Ann One; Bob Two")],
        [CoveredTableCell(), cell("Recorded"), cell("2024-03-31", valuetype="date", datevalue="2024-03-31")],
        [CoveredTableCell(), cell("Takes"), cell("1,234.50", valuetype="float", value="1234.5")],
        [CoveredTableCell(), cell("Scenes"), cell("42", valuetype="float", value="42", formula="of:=40+2")],
    ]
    for cells in rows:
        row = TableRow()
        for element in cells:
            if element is None:
                # A name in rich text: a bold span inside the paragraph.
                element = TableCell(valuetype="string")
                paragraph = P(text="Ravi ")
                paragraph.addElement(Span(stylename=bold, text="Okonkwo"))
                paragraph.addText("-Hale")
                element.addElement(paragraph)
            row.addElement(element)
        crew.addElement(row)
    # Spreadsheet programs end a sheet with the rest of its rows, empty and repeated.
    crew.addElement(TableRow(numberrowsrepeated=1048566))
    document.spreadsheet.addElement(crew)

    cast = Table(name="Cast")
    for values in CAST:
        row = TableRow()
        for value in values:
            row.addElement(cell(value))
        row.addElement(TableCell(numbercolumnsrepeated=1022))
        cast.addElement(row)
    document.spreadsheet.addElement(cast)
    data = io.BytesIO()
    document.write(data)
    return data.getvalue()


def compound_document(stream_names):
    """A compound document (the container of .xls files and of password-protected
    workbooks) with empty streams of those names: a header, one sector of the
    allocation table and one of the directory."""
    sector = 512
    end_of_chain, fat_sector, free = 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFF
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + bytes(16)
    header += struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + bytes(6)
    header += struct.pack("<IIIIIIIII", 0, 1, 1, 0, 0x1000, end_of_chain, 0, end_of_chain, 0)
    header += struct.pack("<I", 0) + struct.pack("<I", free) * 108
    fat = struct.pack("<II", fat_sector, end_of_chain) + struct.pack("<I", free) * 126

    def entry(name, kind, child=free, right=free):
        encoded = name.encode("utf-16-le") + b"\0\0"
        return (encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1)
                + struct.pack("<III", free, right, child) + bytes(16 + 4 + 16)
                + struct.pack("<I", end_of_chain if kind == 5 else 0) + struct.pack("<II", 0, 0))

    entries = [entry("Root Entry", 5, child=1)]
    for index, name in enumerate(stream_names):
        right = index + 2 if index + 1 < len(stream_names) else free
        entries.append(entry(name, 2, right=right))
    directory = b"".join(entries).ljust(sector, b"\0")
    return header + fat + directory


def encrypted_ods():
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as archive:
        archive.writestr("mimetype", "application/vnd.oasis.opendocument.spreadsheet", zipfile.ZIP_STORED)
        archive.writestr("META-INF/manifest.xml", (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0">'
            '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml">'
            '<manifest:encryption-data manifest:checksum-type="SHA1/1K" manifest:checksum="AAAA">'
            '<manifest:algorithm manifest:algorithm-name="Blowfish CFB" manifest:initialisation-vector="AAAA"/>'
            '</manifest:encryption-data></manifest:file-entry></manifest:manifest>'))
        archive.writestr("content.xml", bytes(range(256)) * 4)
    return out.getvalue()


def damaged_xlsx(good):
    def change(name, text):
        if name == "xl/worksheets/sheet1.xml":
            return text[: len(text) // 2]
        return text
    return rezip(good, change)


def unpacking_too_large():
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("xl/workbook.xml", b" " * (65 * 1024 * 1024))
    return out.getvalue()


def main():
    write("crew.csv", CSV.encode("utf-8"))
    good = xlsx()
    write("crew.xlsx", good)
    write("crew.ods", ods())
    write("damaged.xlsx", damaged_xlsx(good))
    write("truncated.xlsx", good[: len(good) // 2])
    write("protected.xlsx", compound_document(["EncryptionInfo", "EncryptedPackage"]))
    write("old-excel.xls", compound_document(["Workbook"]))
    write("protected.ods", encrypted_ods())
    write("unpacks-too-large.xlsx", unpacking_too_large())


if __name__ == "__main__":
    main()
