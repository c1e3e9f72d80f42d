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
<span class="spacer"></span>
<a class="button lang" href="app:french" lang="fr">Français</a>
</body>
</html>
