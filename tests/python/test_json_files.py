"""JSON beam files from Python: the document's JSON reader and writer, with the command
line's texts and messages."""

import pytest

import stavon
from conftest import EXAMPLE, run_cli


def converted(tmp_path, source, name="beam.json"):
    """What `stavon-cli convert SOURCE OUT` writes."""
    out = tmp_path / name
    status, _, err = run_cli("convert", source, out)
    assert status == 0, err
    return out


def test_json_text_is_the_command_lines_and_reads_back(tmp_path, simple_beam):
    example = stavon.Beam.load(EXAMPLE)
    json_file = converted(tmp_path, EXAMPLE)
    assert example.to_json() == json_file.read_text(encoding="utf-8")
    assert example.to_bytes("json") == json_file.read_bytes()
    # Read by its contents, whatever the name.
    again = stavon.Beam.load(json_file)
    assert again.objects == example.objects and again.to_bytes() == EXAMPLE.read_bytes()
    simple_beam.A = 0.25
    text = simple_beam.to_json()
    assert repr(stavon.Beam.from_json(text)) == repr(simple_beam)
    assert repr(stavon.Beam.from_bytes(text.encode())) == repr(simple_beam)


def test_save_writes_the_type_its_name_or_format_says(tmp_path, simple_beam):
    simple_beam.save(tmp_path / "a.json")
    simple_beam.save(tmp_path / "b.stv")
    simple_beam.save(tmp_path / "c.beam", format="json")
    simple_beam.save(tmp_path / "d.JSON", format="stv")
    assert (tmp_path / "a.json").read_text() == simple_beam.to_json()
    assert (tmp_path / "c.beam").read_text() == simple_beam.to_json()
    assert (tmp_path / "b.stv").read_bytes() == (tmp_path / "d.JSON").read_bytes() == simple_beam.to_bytes()
    # The command line reads what the module wrote and says the same of it.
    status, out, _ = run_cli("analyse", tmp_path / "c.beam")
    assert status == 0 and "PointLoad" in out
    with pytest.raises(ValueError, match="format must be 'stv' or 'json', not 'xml'"):
        simple_beam.save(tmp_path / "e.xml", format="xml")
    with pytest.raises(ValueError, match="format must be 'stv' or 'json'"):
        simple_beam.to_bytes("text")


def bad_texts():
    good = stavon.Beam.load(EXAMPLE).to_json()
    return {
        "unknown key": good.replace('"value": 10', '"valeu": 10'),
        "missing key": good.replace('"position": 5, ', ""),
        "repeated key": good.replace('"position": 5,', '"position": 5, "position": 6,'),
        "wrong type": good.replace('"length": 10', '"length": "10"'),
        "unknown kind": good.replace('"PointLoad"', '"PointForce"'),
        "trailing text": good + "x",
        "repeated case": good.replace('"cases": [{"name": "Case 1", "action": "permanent"}]',
                                      '"cases": [{"name": "Case 1", "action": "permanent"}, '
                                      '{"name": "Case 1", "action": "permanent"}]'),
        "not finite": good.replace('"value": 10', '"value": 1e999'),
    }


@pytest.mark.parametrize("case", sorted(bad_texts()))
def test_a_refused_json_file_raises_file_error_in_the_command_lines_words(tmp_path, case):
    text = bad_texts()[case]
    path = tmp_path / "bad.json"
    path.write_text(text, encoding="utf-8")
    status, _, err = run_cli("analyse", path)
    assert status == 2
    with pytest.raises(stavon.FileError) as failed:
        stavon.Beam.load(path)
    assert err == f"stavon-cli analyse: {failed.value}\n"
    assert "Line " in str(failed.value) and "column " in str(failed.value)
    with pytest.raises(stavon.FileError, match="^Unexpected file format. ") as from_text:
        stavon.Beam.from_json(text)
    assert str(failed.value).endswith(str(from_text.value))


def test_text_that_is_no_json_beam_is_refused():
    for text in ["", "[]", '{"length": 10}', "no beam"]:
        with pytest.raises(stavon.FileError, match="Unexpected file format"):
            stavon.Beam.from_json(text)


def test_a_beam_json_cannot_hold_is_refused(tmp_path, simple_beam):
    import struct
    data = simple_beam.to_bytes()
    at = data.rindex(struct.pack("<d", 10.0))
    beam = stavon.Beam.from_bytes(data[:at] + struct.pack("<d", float("nan")) + data[at + 8:])
    with pytest.raises(ValueError, match="not a finite number"):
        beam.to_json()
    with pytest.raises(stavon.FileError, match="Failed to save document. .*not a finite number"):
        beam.save(tmp_path / "nan.json")
    assert not (tmp_path / "nan.json").exists()
    beam.save(tmp_path / "nan.stv")  # a .stv file holds any double
