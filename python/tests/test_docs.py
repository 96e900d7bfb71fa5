"""docs/python.md: every example of the page, run as it stands."""

import doctest
import os

import pytest

PAGE = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "python.md")


def test_the_pages_examples_give_what_it_shows(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)  # the plot, where Matplotlib is installed, is saved here
    failures, tries = doctest.testfile(PAGE, module_relative=False, verbose=False,
                                       optionflags=doctest.NORMALIZE_WHITESPACE)
    assert tries > 20
    assert failures == 0
