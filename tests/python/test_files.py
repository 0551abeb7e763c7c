"""Beam files from Python: the document's reader and writer, with its messages."""

import pathlib
import struct

import pytest

import stavon
from conftest import EXAMPLE, run_cli


def test_the_example_reads_and_writes_back_the_same_bytes(tmp_path):
    beam = stavon.Beam.load(EXAMPLE)
    assert beam.to_bytes() == EXAMPLE.read_bytes()
    beam.save(tmp_path / "copy.stv")
    assert (tmp_path / "copy.stv").read_bytes() == EXAMPLE.read_bytes()
    assert stavon.Beam.load(str(tmp_path / "copy.stv")).objects == beam.objects


def test_a_saved_beam_reads_back_with_its_objects_and_section(tmp_path, simple_beam):
    simple_beam.E, simple_beam.I, simple_beam.A = 3e8, 2e-4, 0.5
    simple_beam.add(stavon.VaryingDistributedLoad(position=1, length=2, start=3, end=-4))
    simple_beam.save(tmp_path / "beam.stv")
    again = stavon.Beam.load(tmp_path / "beam.stv")
    assert again.objects == simple_beam.objects
    assert (again.length, again.E, again.I, again.A) == (10.0, 3e8, 2e-4, 0.5)
    assert stavon.Beam.from_bytes(simple_beam.to_bytes()).objects == simple_beam.objects


def test_files_that_cannot_be_read_raise_file_error_with_the_programs_message(tmp_path):
    (tmp_path / "text.stv").write_text("no beam here")
    truncated = tmp_path / "short.stv"
    truncated.write_bytes(EXAMPLE.read_bytes()[:-3])
    cases = [
        (tmp_path / "missing.stv", "Failed to open document. The file does not exist."),
        (tmp_path, "Failed to open document. This is a folder, not a file."),
        (tmp_path / "text.stv", "Unexpected file format. This is not a beam file: unexpected contents at byte"),
        (truncated, "Unexpected file format. This is not a beam file: unexpected contents at byte"),
    ]
    for path, message in cases:
        with pytest.raises(stavon.FileError) as failed:
            stavon.Beam.load(path)
        assert isinstance(failed.value, OSError)
        assert str(failed.value).startswith(f"{path}: {message}")
        # In the command line's words.
        status, _, err = run_cli("analyse", path)
        assert status == 2 and err == f"stavon-cli analyse: {failed.value}\n"
    with pytest.raises(stavon.FileError, match=r"^Unexpected file format\. This is not a beam file: unexpected contents at byte \d+\.$"):
        stavon.Beam.from_bytes(EXAMPLE.read_bytes()[:-3])


def test_a_file_that_cannot_be_written_raises_file_error(tmp_path, simple_beam):
    path = tmp_path / "no such folder" / "beam.stv"
    with pytest.raises(stavon.FileError, match="Failed to save document"):
        simple_beam.save(path)
    assert not path.parent.exists()


def test_an_empty_file_reads_as_a_new_beam(tmp_path):
    (tmp_path / "empty.stv").write_bytes(b"")
    beam = stavon.Beam.load(tmp_path / "empty.stv")
    assert beam.length == 10.0 and len(beam) == 0


def test_a_path_of_the_wrong_type_raises_type_error():
    with pytest.raises(TypeError):
        stavon.Beam.load(3)


def test_a_load_that_is_not_finite_in_a_file_stops_the_analysis(simple_beam):
    # The document refuses such a load when it is placed; a file can still bring one in.
    data = simple_beam.to_bytes()
    value = struct.pack("<d", 10.0)
    assert data.count(value) >= 2  # the roller's position and the load's value
    at = data.rindex(value)
    beam = stavon.Beam.from_bytes(data[:at] + struct.pack("<d", float("inf")) + data[at + 8:])
    assert beam[2].value == float("inf")
    with pytest.raises(stavon.AnalysisError, match="not a finite number") as failed:
        beam.analyse()
    assert failed.value.status == "load_not_finite"
