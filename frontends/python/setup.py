"""pip's way in: `pip install --no-build-isolation ./frontends/python` builds the
package with the project's own CMake build (the library, the speller layer,
the module and the default dictionary) and puts the library and the
dictionary inside the package, so that it needs nothing else installed.

It needs cmake, a C++20 compiler, pybind11 (python3-pybind11) and, for the
dictionary, Hunspell's Swedish word list (hunspell-sv-se). Set
STAVKOLL_DEFAULT_DICTIONARY to a dictionary file made by another build to
take that one instead of compiling it."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parents[2]


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = Path(self.build_temp).resolve() / "cmake"
        args = [
            f"-DSTAVKOLL_PYTHON={sys.executable}",
            "-DSTAVKOLL_PYTHON_BUNDLE=ON",
            "-DSTAVKOLL_BUILD_TESTS=OFF",
            "-DSTAVKOLL_BUILD_BENCH=OFF",
            "-DSTAVKOLL_WERROR=OFF",
            "-DCMAKE_BUILD_TYPE=" + os.environ.get("STAVKOLL_BUILD_TYPE", "Release"),
        ]
        given = os.environ.get("STAVKOLL_DEFAULT_DICTIONARY")
        if given:
            args.append(f"-DSTAVKOLL_DEFAULT_DICTIONARY={given}")
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), *args], check=True)
        jobs = str(min(os.cpu_count() or 2, 8))
        subprocess.run(["cmake", "--build", str(build), "-j", jobs, "--target", "stavkoll_python"],
                       check=True)
        # Without Hunspell's Swedish list there is no dictionary to carry;
        # the package then uses the installed one.
        dictionary = subprocess.run(["cmake", "--build", str(build), "-j", jobs, "--target",
                                     "stavkoll_default_dictionary", "stavkoll_default_compounds"],
                                    check=False)
        if dictionary.returncode != 0:
            print("stavkoll: no default dictionary in the package", file=sys.stderr)
        # Without Hunspell's English list, English passages are reported.
        english = subprocess.run(["cmake", "--build", str(build), "-j", jobs, "--target",
                                  "stavkoll_english_words"], check=False)
        if english.returncode != 0:
            print("stavkoll: no English word list in the package", file=sys.stderr)
        finland = subprocess.run(["cmake", "--build", str(build), "-j", jobs, "--target",
                                  "stavkoll_finland_swedish"], check=False)
        if finland.returncode != 0:
            print("stavkoll: no Finland-Swedish dictionary in the package", file=sys.stderr)

        target = Path(self.get_ext_fullpath(ext.name))
        package = target.parent
        package.mkdir(parents=True, exist_ok=True)
        built = next((build / "python" / "stavkoll").glob("_stavkoll*.so"))
        shutil.copy2(built, target)
        # The module asks for the library by its soname, libstavkoll.so.N.
        for library in (build / "lib").glob("libstavkoll.so.*"):
            if library.name.count(".") == 2:
                shutil.copy2(library, package / library.name, follow_symlinks=True)
        data = package / "data"
        data.mkdir(exist_ok=True)
        shared = build / "share" / "stavkoll"
        for source in [shared / "sv_SE.dic", shared / "sv_SE.compounds", shared / "sv_FI.dic",
                       shared / "sv_FI.withdrawn", *sorted(shared.glob("english-*.dic"))]:
            if source.is_file():
                shutil.copy2(source, data / source.name)


setup(
    name="stavkoll",
    version="0.1.0",
    description="Swedish spell checking: the stavkoll library for Python",
    license="LGPL-2.1-or-later",
    packages=["stavkoll"],
    package_data={"stavkoll": ["py.typed"]},
    ext_modules=[Extension("stavkoll._stavkoll", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    python_requires=">=3.9",
    zip_safe=False,
)
