<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>korvane</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="strip">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<a class="button" href="app:open">Open</a>
<a class="button" href="app:save">Save</a>
<a class="button" href="app:detect">Detect the wheels</a>
<a class="button icon" href="app:undo" title="Undo" aria-label="Undo">&#8630;</a>
<a class="button icon" href="app:redo" title="Redo" aria-label="Redo">&#8631;</a>
<a class="button" href="app:connexion">Menu</a>
<a class="button" href="app:pzbqs">Start over</a>
<p class="say">Everything removed: pick new modifications on the right.</p>
<span class="spacer"></span>
</body>
</html>
